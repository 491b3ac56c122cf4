#!/usr/bin/env bash
# Two driver processes: the first plays into a game and ends, the second is
# started on the store the first one dumped and resumes the game from home.
set -u
drive=$1
fail() { echo "FAIL: $*"; exit 1; }

first='{"store": {"setting": 1, "toggle_plpass": 1, "players": "[\"a\",\"b\",\"c\",\"d\"]", "playerspass": "[\"111\",\"222\",\"333\",\"444\"]", "rols": "[{\"nm_rol\":[0]},{\"nm_rol\":[9]},{\"nm_rol\":[16]},{\"nm_rol\":[17]}]"}}
{"start": {}}
{"click": "btn_open_users"}
{"click": "btn_load_players"}
{"close_alert": 0}
{"click": "btn_home_users"}
{"click": "btn_open_rol"}
{"click": "btn_load_rol"}
{"close_alert": 0}
{"click": "btn_home_rols"}
{"click": "btn_new_game"}
{"random": [0, 0, 0, 0, 1]}
{"click": "btn_start_new_game"}
{"click": "btn_show_rol"}
{"click": "btn_pass_2"}
{"click": "btn_pass_2"}
{"click": "btn_pass_2"}
{"click": "btn_enter_pass"}
{"advance_ms": 500}
{"click": "btn_show_nextrol"}
{"click": "btn_show_rol"}
{"dump": ["store"]}'
store=$(printf '%s\n' "$first" | "$drive" | jq -c '.store') || fail "the first process failed"
[[ $(jq -r '.flushed' <<<"$store") == true ]] || fail "the saved game was not flushed: $store"
jq -e '.game_saved | fromjson | .version == 1' <<<"$store" >/dev/null || fail "no saved game in $store"

second="{\"store\": $store}
{\"start\": {}}
{\"dump\": [\"btn_resume_game\", \"shown_panel\"]}
{\"click\": \"btn_resume_game\"}
{\"dump\": [\"shown_panel\", \"nm_night\", \"nm_pl_talk\", \"players_talk\", \"index_pl_talk\", \"txt_hint_rol\", \"btn_show_rol\", \"base_image_rol\", \"panel_pass\"]}
{\"click\": \"btn_show_rol\"}
{\"dump\": [\"panel_pass\", \"txt_namepl_pass\"]}"
out=$(printf '%s\n' "$second" | "$drive") || fail "the second process failed: $out"
want='{"btn_resume_game":{"interactable":true,"shown":true},"shown_panel":5}
{"shown_panel":3,"nm_night":0,"nm_pl_talk":1,"players_talk":["a","b","c","d"],"index_pl_talk":2,"txt_hint_rol":{"shown":true,"text":"گوشی رو به c بدهید"},"btn_show_rol":{"interactable":true,"shown":true},"base_image_rol":{"shown":false},"panel_pass":{"shown":false}}
{"panel_pass":{"shown":true},"txt_namepl_pass":{"shown":true,"text":"c رمز خود را وارد کند"}}'
[[ $out == "$want" ]] || fail "the resumed game differs:
$out
wanted:
$want"
echo ok
