/*
 * Fills text items through their QML properties and ties C++ handlers to signals that QML
 * declares. Plain text and markup both end in one helper that sets format, font and text; markup
 * becomes rich-text HTML first if it has tags that need it. Each handler lives in a relay, a child
 * of the sender named after the signal, and that name is how it is found again for removal.
 */
#include "engine/widgets.h"

#include <QFont>
#include <QPointer>
#include <QRegularExpression>

#include "engine/scene_objects.h"

namespace {

// After a "<" it keeps a tag from being recognised; it is taken out again before the text is shown.
const QString BrokenTag = QStringLiteral("<\u2060");

class Relay : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void Call() {
        // The handler is copied first, so the running callable outlives a relay that it removes
        // itself. Once the owner is gone, the call does nothing.
        if (const auto call = handler; owner) call();
    }

    QPointer<QObject> owner;
    std::function<void()> handler;
};

void Show(QQuickItem* label, const QString& text, Qt::TextFormat format, const QString& family) {
    // Only a Text item gets a format and a font here; an input or a button just gets the text.
    if (label->inherits("QQuickText")) {
        // Emptied first, so that the old text is never read in the new format.
        if (label->property("textFormat").toInt() != format) label->setProperty("text", QString());
        label->setProperty("textFormat", int(format));
        label->setProperty("fontOverride", family);
    }
    label->setProperty("text", text);
}

QString Unescaped(QString text) { return text.replace(BrokenTag, "<"); }
// The order matters: broken tags are mended before escaping, so their "<" becomes an entity, and
// line breaks are added after it, or the "<br>" would be escaped too.
QString AsHtml(const QString& text) { return Unescaped(text).toHtmlEscaped().replace('\n', "<br>"); }

}  // namespace

void SetText(QQuickItem* label, const QString& text) { Show(label, text, Qt::PlainText, {}); }
QString Text(const QQuickItem* label) { return label->property("text").toString(); }
QString EscapeMarkup(QString text) { return text.replace('<', BrokenTag); }

void SetMarkup(QQuickItem* label, const QString& markup) {
    static const QRegularExpression tags(
        R"(<(?:sprite=(?<sprite>\d+)|font=(?<font>[\w -]+)|size=(?<size>\d{1,3})|(?<bold>b)|/(?:font|size|b))>)");

    // A font for the whole text needs no rich text, so the label can still elide and shrink.
    QString family;
    QString text = markup;
    // "<font=" has six characters, so a family captured at 6 means that the tag opens the text.
    // "<font=Lato>Hi" gives the family Lato and the plain text "Hi"; with a "</font>" the font
    // covers just a part and stays a tag.
    if (const auto first = tags.match(text); first.capturedStart("font") == 6 && !text.contains("</font>")) {
        family = first.captured("font");
        text.remove(0, first.capturedEnd());
    }
    if (!text.contains(tags)) return Show(label, Unescaped(text), Qt::PlainText, family);

    const int spriteSize = label->property("font").value<QFont>().pixelSize();
    QString html;
    // The end of the last tag handled. The text between two tags is escaped on its own, so only
    // the HTML built here acts as markup.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(text)) {
        html += AsHtml(text.mid(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        if (tag.hasCaptured("sprite")) {
            html += QString("<img src='qrc:/art/sprites/%1.svg' width='%2' height='%2' align='middle'>")
                        .arg(tag.captured("sprite"))
                        .arg(spriteSize);
        } else if (tag.hasCaptured("font")) {
            html += QString("<span style=\"font-family:'%1'\">").arg(tag.captured("font"));
        } else if (tag.hasCaptured("size")) {
            html += QString("<span style='font-size:%1px'>").arg(tag.captured("size"));
        } else {
            // Every opening tag became a span, so one closing form serves them all: "<b>5</b>"
            // turns into "<span style='font-weight:900'>5</span>".
            html += tag.hasCaptured("bold") ? "<span style='font-weight:900'>" : "</span>";
        }
    }
    Show(label, html + AsHtml(text.mid(done)), Qt::RichText, family);
}

void OnSignal(QObject* sender, const char* signal, QObject* owner, std::function<void()> handler) {
    auto* relay = new Relay;
    relay->setParent(sender);
    relay->setObjectName(signal);
    relay->owner = owner;
    relay->handler = std::move(handler);
    const QMetaObject *from = sender->metaObject(), *to = relay->metaObject();
    // The lookup by name needs the full signature with its brackets, such as "clicked()".
    QObject::connect(sender, from->method(from->indexOfSignal(signal)), relay, to->method(to->indexOfMethod("Call()")));
}

void RemoveHandlers(QObject* sender, const char* signal, const QObject* owner) {
    for (Relay* relay : sender->findChildren<Relay*>(signal, Qt::FindDirectChildrenOnly)) {
        if (owner && relay->owner != owner) continue;
        // Without an owner the relay is mute at once, whenever its destruction takes effect.
        relay->owner = nullptr;
        Destroy(relay);
    }
}

#include "widgets.moc"
