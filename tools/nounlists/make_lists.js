#!/usr/bin/env node
// Decides, with OpenCorpora's morphology (the az package), which entries of the Russian
// hunspell dictionary the game's default word list should add or drop, and writes the two
// lists that ./run.sh passes to wordlists as --add and --drop.
//
//   npm ci && node make_lists.js [--dic PATH] [--out DIR]
//
// Added: entries that wordlists does not take, since they carry no noun flag (тире,
// ателье; but also молоток and ножницы, whose paradigm flag is shared with adjectives),
// and that the dictionary reads as a common noun in its dictionary form, plural-only
// nouns included. Dropped: noun-flagged entries that are really inflected forms or no
// noun at all. Words the dictionary does not know keep hunspell's verdict.
// The lists hold clean words: lower case, е for ё, letters а to я, sorted, one a line.
'use strict';

const fs = require('fs');
const path = require('path');
const Az = require('az');

const NOUN_FLAGS = /[FGHIJKN]/;          // what wordlists takes from a hunspell .dic
const PROPER = ['Name', 'Surn', 'Patr', 'Geox', 'Orgn', 'Trad', 'Abbr', 'Init'];
const OBLIQUE = ['datv', 'ablt', 'loct'];
const OTHER_LEMMA_POS = ['INFN', 'PRED', 'PREP', 'CONJ', 'PRCL', 'NPRO'];
// Readings that a word can only have when it is not a noun lemma.
const NOT_NOUN_POS = ['NPRO', 'NUMR', 'ADJF', 'ADVB', 'PREP', 'CONJ', 'PRCL', 'PRED', 'COMP'];

function parseArgs(argv) {
  const options = { dic: '/usr/share/hunspell/ru_RU.dic', out: path.join(__dirname, '..', '..', 'words') };
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!(name in options) || i + 1 >= argv.length) {
      console.error('Usage: node make_lists.js [--dic PATH] [--out DIR]');
      process.exit(2);
    }
    options[name] = argv[i + 1];
  }
  return options;
}

// The word as the game sees it, in lower case; null unless two or more letters а to я.
function cleanWord(entry) {
  const word = entry.trim().toLowerCase().replace(/ё/g, 'е');
  return /^[а-я]{2,}$/.test(word) ? word : null;
}

// The dictionary's readings of a word form exactly as written (е may stand for ё).
function readings(word) {
  return Az.Morph(word, { parsers: ['Dictionary'], typos: 0, stutter: 0 })
    .filter((p) => !p.typosCnt && !p.stutterCnt);
}

const has = (tag, grammemes) => grammemes.some((g) => tag[g]);
// CAse, since the vocative (боже) counts as a kind of nominative among the grammemes.
const isNominativeNoun = (p) => p.tag.NOUN && p.tag.CAse === 'nomn';

// A common noun in its dictionary form: singular nominative, or nominative of a noun
// that has only a plural (ножницы, сутки).
const isCommonNounLemma = (p) => isNominativeNoun(p) && !has(p.tag, PROPER) && (p.tag.sing || p.tag.Pltm);

// Added when the noun is the word's plain reading: not a substantivised adjective or
// participle (рабочий, золотой, повешенный), nor also an infinitive (выть), a
// predicative or a function word (ведомо, ага).
function isAddable(parses) {
  const otherLemma = (p) => ((p.tag.ADJF || p.tag.PRTF) && p.tag.CAse === 'nomn') || has(p.tag, OTHER_LEMMA_POS);
  return parses.some(isCommonNounLemma) && !parses.some(otherLemma);
}

// Dropped when the dictionary knows the form but never as a nominative noun, and its
// readings show it is an inflected form (теплоотдачей, твоей) or no noun at all (пять).
// Genitive and accusative forms, verbs, participles and interjections keep hunspell's
// verdict: they share their shape with nouns the dictionary lacks (агротехника, смог).
function isDroppable(parses) {
  if (parses.length === 0 || parses.some(isNominativeNoun)) return false;
  const oblique = (p) => (p.tag.NOUN || p.tag.ADJF || p.tag.NPRO) && has(p.tag, OBLIQUE);
  return parses.some(oblique) || parses.every((p) => has(p.tag, NOT_NOUN_POS));
}

function makeLists(dicText) {
  const given = new Map();   // clean word -> are all its flagged entries droppable?
  const addable = new Set();
  const lines = dicText.split('\n');
  for (const line of lines.slice(1)) {
    const entry = line.trim().split(/\s/)[0];
    const slash = entry.indexOf('/');
    const lemma = slash < 0 ? entry : entry.slice(0, slash);
    const flags = slash < 0 ? '' : entry.slice(slash + 1);
    if (lemma !== lemma.toLowerCase()) continue;   // proper nouns and abbreviations
    const word = cleanWord(lemma);
    if (!word) continue;
    const parses = readings(lemma);
    if (NOUN_FLAGS.test(flags)) {
      given.set(word, (given.get(word) ?? true) && isDroppable(parses));
    } else if (isAddable(parses)) {
      addable.add(word);
    }
  }
  const added = [...addable].filter((w) => !given.has(w)).sort();
  const dropped = [...given].filter(([w, droppable]) => droppable && !addable.has(w)).map(([w]) => w).sort();
  return { added, dropped, total: given.size + added.length - dropped.length };
}

function main() {
  const options = parseArgs(process.argv.slice(2));
  const dicText = fs.readFileSync(options.dic, 'utf8');
  Az.Morph.init(path.join(path.dirname(require.resolve('az')), '..', 'dicts'), (err) => {
    if (err) throw err;
    const { added, dropped, total } = makeLists(dicText);
    fs.mkdirSync(options.out, { recursive: true });
    fs.writeFileSync(path.join(options.out, 'added.txt'), added.map((w) => w + '\n').join(''));
    fs.writeFileSync(path.join(options.out, 'dropped.txt'), dropped.map((w) => w + '\n').join(''));
    console.log(`added ${added.length}, dropped ${dropped.length}, ${total} words in all`);
  });
}

main();
