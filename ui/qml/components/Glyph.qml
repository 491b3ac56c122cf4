import QtQuick
import Ravi

// Small line icons drawn in code, so no icon font is needed.
// kind: up, down, close, back (erase), eye, eyeoff, check, plus, home, play,
// next, list, trash, save, load, heart
Canvas {
    id: root
    property string kind: "close"
    property color color: Theme.text
    property real stroke: Math.max(2, width * 0.11)

    implicitWidth: Theme.px(64)
    implicitHeight: implicitWidth
    onKindChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    Accessible.ignored: true

    onPaint: {
        const c = getContext("2d");
        const w = width, h = height;
        c.reset();
        c.strokeStyle = root.color;
        c.fillStyle = root.color;
        c.lineWidth = stroke;
        c.lineCap = "round";
        c.lineJoin = "round";
        const line = (pts) => {
            c.beginPath();
            c.moveTo(pts[0] * w, pts[1] * h);
            for (let i = 2; i < pts.length; i += 2) c.lineTo(pts[i] * w, pts[i + 1] * h);
            c.stroke();
        };
        switch (kind) {
        case "up": line([0.2, 0.65, 0.5, 0.35, 0.8, 0.65]); break;
        case "down": line([0.2, 0.35, 0.5, 0.65, 0.8, 0.35]); break;
        case "close": line([0.25, 0.25, 0.75, 0.75]); line([0.75, 0.25, 0.25, 0.75]); break;
        case "check": line([0.2, 0.52, 0.42, 0.74, 0.8, 0.3]); break;
        case "plus": line([0.5, 0.2, 0.5, 0.8]); line([0.2, 0.5, 0.8, 0.5]); break;
        case "next": line([0.62, 0.22, 0.34, 0.5, 0.62, 0.78]); break;  // points left: onward in RTL
        case "back":  // erase key: a tag pointing left with a cross
            line([0.08, 0.5, 0.32, 0.22, 0.9, 0.22, 0.9, 0.78, 0.32, 0.78, 0.08, 0.5]);
            line([0.46, 0.36, 0.72, 0.64]); line([0.72, 0.36, 0.46, 0.64]);
            break;
        case "eye":
        case "eyeoff":
            c.beginPath();
            c.moveTo(0.08 * w, 0.5 * h);
            c.quadraticCurveTo(0.5 * w, 0.05 * h, 0.92 * w, 0.5 * h);
            c.quadraticCurveTo(0.5 * w, 0.95 * h, 0.08 * w, 0.5 * h);
            c.stroke();
            c.beginPath();
            c.arc(0.5 * w, 0.5 * h, 0.13 * w, 0, 2 * Math.PI);
            c.fill();
            if (kind === "eyeoff") line([0.18, 0.15, 0.82, 0.85]);
            break;
        case "home":
            line([0.15, 0.5, 0.5, 0.18, 0.85, 0.5]);
            line([0.26, 0.42, 0.26, 0.82, 0.74, 0.82, 0.74, 0.42]);
            break;
        case "play":
            c.beginPath();
            c.moveTo(0.7 * w, 0.2 * h); c.lineTo(0.28 * w, 0.5 * h); c.lineTo(0.7 * w, 0.8 * h);
            c.closePath(); c.fill();
            break;
        case "list":
            line([0.25, 0.28, 0.8, 0.28]); line([0.25, 0.5, 0.8, 0.5]); line([0.25, 0.72, 0.8, 0.72]);
            break;
        case "trash":
            line([0.18, 0.26, 0.82, 0.26]);
            line([0.4, 0.26, 0.42, 0.14, 0.58, 0.14, 0.6, 0.26]);
            line([0.26, 0.26, 0.32, 0.86, 0.68, 0.86, 0.74, 0.26]);
            break;
        case "save":
            line([0.5, 0.15, 0.5, 0.62]); line([0.3, 0.44, 0.5, 0.64, 0.7, 0.44]);
            line([0.18, 0.7, 0.18, 0.85, 0.82, 0.85, 0.82, 0.7]);
            break;
        case "load":
            line([0.5, 0.64, 0.5, 0.17]); line([0.3, 0.36, 0.5, 0.16, 0.7, 0.36]);
            line([0.18, 0.7, 0.18, 0.85, 0.82, 0.85, 0.82, 0.7]);
            break;
        case "heart":
            c.beginPath();
            c.moveTo(0.5 * w, 0.84 * h);
            c.bezierCurveTo(0.05 * w, 0.55 * h, 0.12 * w, 0.12 * h, 0.5 * w, 0.32 * h);
            c.bezierCurveTo(0.88 * w, 0.12 * h, 0.95 * w, 0.55 * h, 0.5 * w, 0.84 * h);
            c.fill();
            break;
        }
    }
}
