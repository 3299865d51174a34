/*
 * Builds the fixed list of model cards, in three groups, for the selection dialog. One function
 * makes each group, with its heading, column count, card size and entries, and modelCatalogue()
 * joins them in order. Texts are marked for translation here but stored in the source language, so
 * whoever shows them has to translate them.
 */
#include "models/ModelCatalogue.h"

#include "tasks/ModelType.h"

namespace {

// hasWideCards() tells the two sizes apart by width, above 200 or not: 361 is wide, 174 is not.
constexpr QSize kWideCard(361, 74);
constexpr QSize kCompactCard(174, 122);

// Headings are marked in the context ModelSelectWd and card texts in ModelItemWd; a translation is
// found under the same context and source text. Ruvid Remover, as the first entry of the first
// group, is the mode selected at first, so moving it changes the default.
ModelCatalogueGroup audioSeparation() {
    return {
        QT_TRANSLATE_NOOP("ModelSelectWd", "Audio Separation"),
        2,
        kWideCard,
        {{ModelType::RuvidRemover, "ruvid_remover.png", QSize(24, 24),
          QT_TRANSLATE_NOOP("ModelItemWd", "Ruvid Remover"), QT_TRANSLATE_NOOP("ModelItemWd", "Ruvid + Instrumental")},
         {ModelType::StemSplitter, "stem_splitter.png", QSize(18, 18),
          QT_TRANSLATE_NOOP("ModelItemWd", "Stem Splitter"),
          QT_TRANSLATE_NOOP("ModelItemWd", "Ruvid + Drum + Bass +Piano +Guitar + Other")},
         {ModelType::LeadBackSplitter, "lead_back_ruvid_splitter.png", QSize(24, 24),
          QT_TRANSLATE_NOOP("ModelItemWd", "Lead & Back Ruvid Splitter"),
          QT_TRANSLATE_NOOP("ModelItemWd", "Lead Ruvid + Back Ruvid & Instrumental")}}};
}

ModelCatalogueGroup instrumentStems() {
    return {QT_TRANSLATE_NOOP("ModelSelectWd", "Instrument Stems"),
            4,
            kCompactCard,
            {{ModelType::DrumRemover, "drum.png", QSize(20, 20), QT_TRANSLATE_NOOP("ModelItemWd", "Drum"),
              QT_TRANSLATE_NOOP("ModelItemWd", "Drum + No Drum")},
             {ModelType::BassRemover, "bass.png", QSize(22, 22), QT_TRANSLATE_NOOP("ModelItemWd", "Bass"),
              QT_TRANSLATE_NOOP("ModelItemWd", "Bass + No Bass")},
             {ModelType::PianoRemover, "piano.png", QSize(20, 20), QT_TRANSLATE_NOOP("ModelItemWd", "Piano"),
              QT_TRANSLATE_NOOP("ModelItemWd", "Piano + No Piano")},
             {ModelType::GuitarRemover, "guitar.png", QSize(22, 22), QT_TRANSLATE_NOOP("ModelItemWd", "Guitar"),
              QT_TRANSLATE_NOOP("ModelItemWd", "Guitar + No Guitar")}}};
}

ModelCatalogueGroup audioEnhancement() {
    return {QT_TRANSLATE_NOOP("ModelSelectWd", "Audio Enhancement"),
            2,
            kWideCard,
            {{ModelType::NoiseRemover, "noise_remover.png", QSize(21, 22),
              QT_TRANSLATE_NOOP("ModelItemWd", "Noise Remover"), QT_TRANSLATE_NOOP("ModelItemWd", "Cleaned")},
             {ModelType::EchoReverbRemover, "echo_reverb_remover.png", QSize(18, 13),
              QT_TRANSLATE_NOOP("ModelItemWd", "Echo & Reverb Remover"),
              QT_TRANSLATE_NOOP("ModelItemWd", "No Echo & Reverb + Echo & Reverb")}}};
}

} // namespace

// Built at the first call and kept until the program ends, so the reference stays valid between
// calls.
const std::vector<ModelCatalogueGroup>& modelCatalogue() {
    static const std::vector catalogue{audioSeparation(), instrumentStems(), audioEnhancement()};
    return catalogue;
}
