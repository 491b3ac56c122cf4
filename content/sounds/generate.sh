#!/usr/bin/env bash
# Regenerates every shipped sound into this folder, from scratch.
# Needs: espeak-ng (Persian voice), sox, oggenc (vorbis-tools).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

for tool in espeak-ng sox oggenc; do
  command -v "$tool" >/dev/null || { echo "generate.sh: $tool is missing" >&2; exit 1; }
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

RATE=22050
# -R seeds sox's noise and dither, so reruns give the same bytes.
SOX=(sox -R -V1)

# Fixed serial keeps the Ogg bytes stable between runs.
encode() { # in.wav out.ogg [quality]
  oggenc -Q -q "${3:--1}" -s 20240101 -o "$2" "$1"
}

rm -f snd_*.ogg eff_*.ogg loop_*.ogg

# --- Voice clips (index = position in the app's clip list) ---
texts=(
  "روز معارفه. هر نفر یک بار صحبت می کند"
  "سلام. به بازی خوش آمدید"
  "شهروندان برنده شدند. شهر پیروز شد"
  "فقط سه بازیکن مانده است. یک نفر باید به عنوان مافیا بیرون برود"
  "نتیجه شب. مافیا مذاکره کرد"
  "نتیجه شب. مافیا نقش یک بازیکن را حدس زد"
  "مافیا برنده شد"
  "وقت تمام شد"
  "بررسی اتفاقات شب آغاز می شود"
  "چالش شروع شد"
  "شب شد. شهر بخوابد. کارهای شب آغاز می شود"
  "زمان صحبت شما شروع شد"
  "رای گیری خروج آغاز می شود"
  "زره او را نجات داد. بازیکن زنده ماند"
  "آماده باشید"
  "شب اول. مافیا یکدیگر را بشناسند"
  "نقش خود را بشناسید"
  "روز شد. یک دور صحبت همراه با چالش"
)

for i in "${!texts[@]}"; do
  espeak-ng -v fa -s 145 -p 42 -a 150 -w "$tmp/raw.wav" "${texts[$i]}"
  # Trim espeak's silence, add a short breath, cut rumble, level to -3 dBFS.
  "${SOX[@]}" "$tmp/raw.wav" -r "$RATE" -c 1 -b 16 "$tmp/v.wav" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
    highpass 90 pad 0.08 0.25 gain -n -3
  encode "$tmp/v.wav" "snd_$i.ogg"
done

# --- Effects ---
# 0: challenge chime: bell partials, the higher ones dying sooner.
partial() { # out freq amp length
  "${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$1" synth "$4" sine "$2" vol "$3" \
    fade t 0.003 "$4" "$4" pad 0 "$(awk "BEGIN{print 1.3 - $4}")"
}
partial "$tmp/p1.wav" 196 0.35 1.3
partial "$tmp/p2.wav" 392 0.50 1.2
partial "$tmp/p3.wav" 470 0.25 0.9
partial "$tmp/p4.wav" 588 0.25 0.8
partial "$tmp/p5.wav" 784 0.18 0.6
partial "$tmp/p6.wav" 1075 0.12 0.4
"${SOX[@]}" -m "$tmp"/p[1-6].wav "$tmp/g.wav" reverb 25 50 50 trim 0 1.3 gain -n -3
encode "$tmp/g.wav" eff_0.ogg

# 1: war gun: sharp noise crack with a low thump and fast decay.
"${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$tmp/n.wav" synth 0.45 whitenoise
"${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$tmp/t.wav" synth 0.45 sine 70:40
"${SOX[@]}" -m -v 0.9 "$tmp/n.wav" -v 0.6 "$tmp/t.wav" "$tmp/gun.wav" \
  lowpass 3500 fade l 0.001 0.45 0.44 overdrive 8 reverb 20 40 30 \
  trim 0 0.6 gain -n -2
encode "$tmp/gun.wav" eff_1.ogg

# 2: training gun: soft pop, short and muffled.
"${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$tmp/c1.wav" synth 0.12 sine 900:300
"${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$tmp/c2.wav" synth 0.12 pinknoise
"${SOX[@]}" -m -v 0.7 "$tmp/c1.wav" -v 0.3 "$tmp/c2.wav" "$tmp/pop.wav" \
  lowpass 2500 fade l 0.001 0.12 0.11 pad 0 0.1 gain -n -6
encode "$tmp/pop.wav" eff_2.ogg

# --- Loops ---
# Every tone and tremolo rate is a whole number of cycles per loop, and
# filters/reverb run over three copies with only the middle one kept,
# so the end joins the start without a click.
LOOP=9

tone() { # out freq amp tremolo_hz tremolo_depth
  "${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$1" synth "$LOOP" sine "$2" \
    vol "$3" tremolo "$4" "$5"
}

steady() { # in out effects...: periodic steady state of the effects
  local in="$1" out="$2"; shift 2
  "${SOX[@]}" "$in" "$in" "$in" "$tmp/x3.wav"
  "${SOX[@]}" "$tmp/x3.wav" "$out" "$@" trim "$LOOP" "$LOOP"
}

# Day: warm major drone on A (110 Hz), slow breathing.
tone "$tmp/d1.wav" 110 0.30 0.333333 25
tone "$tmp/d2.wav" 165 0.20 0.222222 35
tone "$tmp/d3.wav" 220 0.14 0.444444 40
tone "$tmp/d4.wav" 277 0.09 0.111111 60
tone "$tmp/d5.wav" 330 0.07 0.555556 50
"${SOX[@]}" -m "$tmp"/d[1-5].wav "$tmp/day.wav"
steady "$tmp/day.wav" "$tmp/day_l.wav" lowpass 1800 reverb 60 50 80 gain -n -6
# Pads get a higher quality: codec noise is audible on long sustained tones.
encode "$tmp/day_l.wav" loop_0.ogg 1

# Night: low minor drone on D (73 Hz) with a faint airy shimmer.
tone "$tmp/n1.wav" 73 0.32 0.222222 30
tone "$tmp/n2.wav" 110 0.16 0.111111 45
tone "$tmp/n3.wav" 87 0.12 0.333333 50
tone "$tmp/n4.wav" 1760 0.015 0.777778 90
tone "$tmp/n5.wav" 2637 0.010 0.555556 90
"${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$tmp/hiss.wav" synth "$LOOP" pinknoise vol 0.02
"${SOX[@]}" -m "$tmp"/n[1-5].wav "$tmp/hiss.wav" "$tmp/night.wav"
steady "$tmp/night.wav" "$tmp/night_l.wav" lowpass 3000 reverb 80 40 100 gain -n -7
encode "$tmp/night_l.wav" loop_1.ogg 1

echo "generate.sh: wrote $(ls snd_*.ogg eff_*.ogg loop_*.ogg | wc -l) files into $here"
