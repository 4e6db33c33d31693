#pragma once

#include "engine/scene_component.h"
#include "engine/widgets.h"
#include "foundation/language/language_manager.h"

/// Translates its label or button once, when it starts: `Label { text: "Play"; LanguageText {} }`. The label's own
/// text stands in for a `key` or a `defaultValue` that is not set.
class LanguageText : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString defaultValue MEMBER defaultValue)

public:
    QString key;
    QString defaultValue;

protected:
    void Start() override {
        const auto orOwnText = [this](const QString& text) { return text.isEmpty() ? Text(item()) : text; };
        SetMarkup(item(), Common::Language::LanguageManager::GetString(orOwnText(key), orOwnText(defaultValue)));
    }
};
