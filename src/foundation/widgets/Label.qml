import QtQuick
import Zerinth.Engine
import Zerinth.Foundation

// Set one of: `text`, shown as it stands; `key`, our own English text, shown in the chosen language; `markup`, our own
// text with tags. Given a width, a label elides, or with `fit` shrinks first, or with `wrap` takes more lines.
Text {
    id: label

    property string key
    property string markup: key ? Ui.Translate(key, Ui.language) : ""
    property int size: Theme.body
    property bool heavy
    property bool centered
    property bool wrap
    property bool fit
    property string fontOverride
    property bool complete

    color: Theme.text
    font.family: fontOverride || Theme.font
    font.pixelSize: size
    font.weight: heavy ? Font.Black : Font.Bold
    textFormat: Text.PlainText
    elide: Text.ElideRight
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    fontSizeMode: fit ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: size * 0.55
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter

    Component.onCompleted: {
        complete = true
        if (markup)
            Markup.Apply(label, markup)
    }
    onMarkupChanged: if (complete) Markup.Apply(label, markup)
    onFontChanged: if (textFormat === Text.RichText && markup) Markup.Apply(label, markup)
}
