# Writes a copy of the app's data in which every game's scenes are replaced by a stand-in
# first scene (a label and a button back to "MainMenu"), so that the main menu's game
# buttons are tested on their own, before the games exist and whatever a real game's
# first screen offers (a game's own way back may only show at the end of a run).
#   cmake -DSRC=data -DDEST=out [-DONLY=Plimsor,Pardavel] -P MenuData.cmake
# With ONLY, the copy holds exactly those games.
cmake_minimum_required(VERSION 3.20)
if(DEFINED ONLY)
  string(REPLACE "," ";" ONLY "${ONLY}")
endif()

# folder, first scene, owner: every game in subsystem order.
set(GAMES
  turning-path GameOstrevane 4   stair-hop Plimsor 5          piece-removal MenuOndrel 6
  block-builder Pardavel 7       ring-shooter GameJx 8        arrow-climber Brenwold 9
  ink-word-quiz Wendrath 10      wall-jump Pelligrin 11       octagon-track Farrowen 12
  ring-crossing Vessiko 13       counter-orbit Kernwick 14    ring-turn TitleTessmoor 15
  flip-runner Ombrastel 16       segment-gate Drumbeck 17     dot-tail Trellow 18
  tap-physics AssembleLevels 19  blob-drag Quillane1 20       tunnel-turn Grindlow 21
  block-stacker Sablonne 22      turn-path Fendry 23          colour-floor Mirrowel 24
  form-switch Cantreth 25        planet-guard Varnholt 26     lane-jumper Brastow 27
  orbit-timing OrbitTiming 28    skyline MenuSelvaran 29      ring-paddle Dunmerric 30
  hop-climber MenuFawnridge 31   grid-swipe Swipe 32)

file(REMOVE_RECURSE ${DEST})
file(COPY ${SRC}/ DESTINATION ${DEST})

list(LENGTH GAMES n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET GAMES ${i} folder)
  list(GET GAMES ${j} scene)
  list(GET GAMES ${k} owner)
  if(DEFINED ONLY AND NOT scene IN_LIST ONLY)
    file(REMOVE_RECURSE ${DEST}/scenes/${folder})
    continue()
  endif()
  file(REMOVE_RECURSE ${DEST}/scenes/${folder})
  file(WRITE ${DEST}/scenes/${folder}/index.json "[\"${scene}\"]\n")
  file(WRITE ${DEST}/scenes/${folder}/${scene}.json "{\"name\": \"${scene}\", \"owner\": ${owner}, \"objects\": [
 {\"name\": \"EventSystem\", \"components\": [{\"type\": \"EventSystem\"}]},
 {\"name\": \"Exit\", \"components\": [{\"type\": \"ExitScene\"}]},
 {\"name\": \"Canvas\", \"components\": [{\"type\": \"RectTransform\"}, {\"type\": \"Canvas\"}], \"children\": [
  {\"name\": \"Title\", \"components\": [{\"type\": \"RectTransform\", \"fields\": {\"sizeDelta\": [1000, 200]}},
   {\"type\": \"Text\", \"fields\": {\"text\": \"${scene}\", \"fontSize\": 80, \"alignment\": \"MiddleCenter\"}}]},
  {\"name\": \"Back\", \"components\": [{\"type\": \"RectTransform\", \"fields\": {\"anchoredPosition\": [0, -400], \"sizeDelta\": [400, 160]}},
   {\"type\": \"Image\", \"fields\": {\"color\": \"#ffffff\"}},
   {\"type\": \"Button\", \"fields\": {\"onClick\": [{\"target\": \"Exit\", \"type\": \"ExitScene\", \"method\": \"ExitCurrentScene\"}]}}]}]}]}
")
endforeach()
