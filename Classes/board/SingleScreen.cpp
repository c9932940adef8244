/*
 * Names the level file that this kind of board reads.
 */
#include "board/SingleScreen.h"

SingleScreen* SingleScreen::create(int level) {
    return engine::createAndInit<SingleScreen>(level);
}

void SingleScreen::initXMLfilename() {
    levelFileName = "singlescreen.xml";
}
