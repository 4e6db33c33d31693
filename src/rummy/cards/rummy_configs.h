/*
 * Holds the templates and colours that QML fills in through the properties and that the card views
 * read when they build or label a group.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

namespace Rummy {

/// The table's templates and label colours.
class RummyConfigs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* card MEMBER card)
    Q_PROPERTY(QQmlComponent* dummyCard MEMBER dummyCard)
    Q_PROPERTY(QQmlComponent* backCardPrefab MEMBER backCardPrefab)
    Q_PROPERTY(QQmlComponent* cardGroupView MEMBER cardGroupView)
    Q_PROPERTY(QQmlComponent* bootAmountPopup MEMBER bootAmountPopup)
    Q_PROPERTY(QUrl backCard MEMBER backCard)
    Q_PROPERTY(QQmlComponent* playerViewPrefab MEMBER playerViewPrefab)
    Q_PROPERTY(QColor colorValid MEMBER colorValid REQUIRED)
    Q_PROPERTY(QColor colorInvalid MEMBER colorInvalid REQUIRED)
    Q_PROPERTY(QColor colorAlert MEMBER colorAlert REQUIRED)

public:
    using QObject::QObject;

    // The group labels use the valid colour for a meld that counts, the alert colour for one that
    // still lacks a life, and the invalid colour for the rest.
    QColor ColorValid() const { return colorValid; }
    QColor ColorInvalid() const { return colorInvalid; }
    QColor ColorAlert() const { return colorAlert; }

    // The templates are null until QML sets them. Unlike the colours they are not REQUIRED, so QML
    // reports no error when one is left out.
    QQmlComponent* card = nullptr;
    QQmlComponent* dummyCard = nullptr;
    QQmlComponent* backCardPrefab = nullptr;
    QQmlComponent* cardGroupView = nullptr;
    QQmlComponent* bootAmountPopup = nullptr;
    QUrl backCard;
    QQmlComponent* playerViewPrefab = nullptr;
    QColor colorValid;
    QColor colorInvalid;
    QColor colorAlert;
};

}  // namespace Rummy
