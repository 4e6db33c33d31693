pragma Singleton
import QtQuick

// Every colour, size and font of the interface. Sizes are canvas pixels.
QtObject {
    readonly property color night: "#130b36"
    readonly property color background: "#1b1148"
    readonly property color surface: "#2e1d78"
    readonly property color surfaceLight: "#412ba0"
    readonly property color well: "#1a1050"
    readonly property color outline: "#7760dd"
    readonly property color scrim: "#cc0b0624"
    readonly property color paper: "#fff8e7"

    readonly property color text: "#ffffff"
    readonly property color textMuted: "#cbc2f5"
    readonly property color ink: "#2b1a52"
    readonly property color inkMuted: "#675a8c"
    readonly property color inkOnGold: "#4a2600"

    readonly property color gold: "#ffc933"
    readonly property color silver: "#d5dbea"
    readonly property color bronze: "#e59a5c"
    readonly property color success: "#7df2a9"
    readonly property color danger: "#ff9d9d"

    // Button faces: each is dark enough for white text.
    readonly property color purple: "#6544d9"
    readonly property color green: "#12813f"
    readonly property color blue: "#1668cf"
    readonly property color red: "#cf2c3c"
    readonly property color pink: "#c42a7c"
    readonly property color orange: "#c4550d"
    readonly property color teal: "#0b7a8a"
    readonly property color amber: "#9a6700"
    readonly property color inactive: "#4b4278"

    readonly property color ludoGreen: "#22b35a"
    readonly property color ludoYellow: "#ffc21a"
    readonly property color ludoBlue: "#2489f5"
    readonly property color ludoRed: "#ef3e46"

    readonly property var medals: [gold, "#d9e1f2", "#f0a066"]

    readonly property color shadow: "#40000000"
    readonly property color feltLine: "#66ffe9a8"
    readonly property color cardHighlight: "#00ff00"
    readonly property int cardWidth: 156
    readonly property int cardHeight: 216

    readonly property string font: "Lato"
    readonly property int tiny: 30
    readonly property int small: 36
    readonly property int body: 42
    readonly property int large: 50
    readonly property int heading: 60
    readonly property int huge: 92

    readonly property int touch: 126
    readonly property int margin: 40
    readonly property int gap: 28
    readonly property int radius: 36
    // Width over height of the phones that have room to spare.
    readonly property real tallAspect: 0.5

    function icon(name: string, tint: color): string {
        return `image://icon/${name}/${tint.toString().slice(-6)}`
    }

    function textOn(face: color): color {
        return 0.3 * face.r + 0.59 * face.g + 0.11 * face.b > 0.62 ? inkOnGold : text
    }
}
