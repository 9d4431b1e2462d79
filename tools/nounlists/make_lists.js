#!/usr/bin/env node
// Decides, with OpenCorpora's morphology (the az package), which words the game's default
// word list adds to and drops from the nouns of the Russian hunspell dictionary, and which
// further nouns the extended list offers. Writes the three lists that ./run.sh passes to
// wordlists: added.txt and dropped.txt always, extended.txt with ./run.sh --extended.
//
//   npm ci && node make_lists.js [--dic PATH] [--out DIR]
//
// Added:
// - entries that wordlists does not take, since they carry no noun flag (тире, ателье; but
//   also молоток and ножницы, whose paradigm flag is shared with adjectives), and that the
//   dictionary reads as a common noun in its dictionary form, plural-only nouns included;
// - substantivised adjectives (мороженое, столовая, рабочий): OpenCorpora's noun lemmas
//   declined as adjectives, which hunspell knows only as forms of the adjective;
// - plural-only nouns that hunspell knows only as plurals of another word (часы of час),
//   where OpenCorpora marks them plural-only: not when it reads them as nothing else while
//   hunspell has the singular noun (тапочки of тапочка), since OpenCorpora then merely
//   lacks the singular;
// - the everyday nouns of everyday.txt, picked by hand where the rules miss them (флешка,
//   which neither dictionary has; больной and деньги, which OpenCorpora reads otherwise).
// The new kinds were reviewed by eye: not_default.txt holds what the review kept out.
// Dropped: noun-flagged entries that are really inflected forms or no noun at all.
// Words the dictionary does not know keep hunspell's verdict. Clock times (полвторого),
// abbreviations without a vowel (квт) and the words of not_nouns.txt are in no list, and
// dropped when the noun flags give them.
// Extended: every other common-noun lemma of OpenCorpora of 2 to 25 letters, but not one
// that is also an infinitive, a predicative or a function word (выть, иже), nor one of these:
// - the candidates that the review kept out of the default list (not_default.txt): adjectives
//   and ordinary plurals;
// - abbreviations: OpenCorpora's Abbr nouns (осо), and words hunspell writes only in capitals
//   or with a capital inside (БИОС, КамАЗ);
// - names: words that OpenCorpora also has as a name, surname, place or organisation, and
//   that hunspell has only with a capital (Кабул, Поволжье);
// - organisations by the shape of their names: stumps of a city, the republic or the union
//   before others (главмосархитектура, роспатент), ministries and state committees
//   (минлегпром, госкомспорт), trade agencies (машиноэкспорт, электроприборопторг);
// - misspellings: a word of six letters or more that hunspell does not know, and that is a
//   word of the default list with one letter doubled or undoubled (аттрибут, тиранозавр);
// - fused spellings of OpenCorpora's hyphenated nouns (ньюйоркец, штабквартира), unless the
//   first part ends in the linking о (южноафриканец);
// - the words of not_extended.txt, read by eye; extended_kept.txt keeps the words the rules
//   above would wrongly leave out (марс, гриффон, кускус).
// The lists hold clean words: lower case, е for ё, letters а to я, sorted, one a line.
'use strict';

const fs = require('fs');
const path = require('path');
const Az = require('az');

const NOUN_FLAGS = /[FGHIJKN]/;          // what wordlists takes from a hunspell .dic
const PROPER = ['Name', 'Surn', 'Patr', 'Geox', 'Orgn', 'Trad', 'Abbr', 'Init'];
const MISSPELT = ['Erro', 'Dist'];
const OBLIQUE = ['datv', 'ablt', 'loct'];
const OTHER_LEMMA_POS = ['INFN', 'PRED', 'PREP', 'CONJ', 'PRCL', 'NPRO'];
// Readings that a word can only have when it is not a noun lemma.
const NOT_NOUN_POS = ['NPRO', 'NUMR', 'ADJF', 'ADVB', 'PREP', 'CONJ', 'PRCL', 'PRED', 'COMP'];
const MAX_LETTERS = 25;                  // the longest word a 5x5 grid holds
const NAMES = ['Name', 'Surn', 'Patr', 'Geox', 'Orgn', 'Trad'];
// Names of Soviet and Russian bodies, made of stumps (see the head of this file).
const ORGANISATION = new RegExp([
  '^(глав(мос|лен)|(валют)?(мос|лен)(гор|обл)|крайоблгор|союз[а-я]{6,}|госком)',
  '^(мин|нарком)(лег|тяж|маш|хим|радио|обр|прос|фин|юст|здрав)',
  '^рос(авто|банк|патент|эст)',
  '([а-я]{3,}[оа]|маш)(экспорт|импорт)$',
  '[а-я]{4,}опторг$',
].join('|'));
const MIN_MISSPELT_LETTERS = 6;          // shorter pairs are mostly two words (рифф, риф)
const ORDINALS = ['первого', 'второго', 'третьего', 'четвертого', 'пятого', 'шестого', 'седьмого',
  'восьмого', 'девятого', 'десятого', 'одиннадцатого', 'двенадцатого'];
const CLOCK_TIME = new RegExp(`^пол(${ORDINALS.join('|')})$`);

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

// The words of one of the hand-kept lists beside this script; # starts a comment.
function readHandList(name) {
  const file = path.join(__dirname, name);
  const words = new Set();
  fs.readFileSync(file, 'utf8').split('\n').forEach((line, n) => {
    const text = line.replace(/#.*/, '').trim();
    if (!text) return;
    if (cleanWord(text) !== text) throw new Error(`${file}: line ${n + 1} is not a clean word: ${text}`);
    words.add(text);
  });
  return words;
}

// The dictionary's readings of a word form exactly as written (е may stand for ё).
function readings(word) {
  return Az.Morph(word, { parsers: ['Dictionary'], typos: 0, stutter: 0 })
    .filter((p) => !p.typosCnt && !p.stutterCnt);
}

// All the dictionary's readings of a word, names included: az leaves out the readings of
// names (Name, Surn, Patr, Geox) unless the word is written with a capital.
function allReadings(word) {
  return Az.Morph(word, { parsers: ['Dictionary'], typos: 0, stutter: 0, ignoreCase: true })
    .filter((p) => !p.typosCnt && !p.stutterCnt);
}

const has = (tag, grammemes) => grammemes.some((g) => tag[g]);
// CAse, since the vocative (боже) counts as a kind of nominative among the grammemes; it is
// no dictionary form, though.
const isNominativeNoun = (p) => p.tag.NOUN && p.tag.CAse === 'nomn' && !p.tag.voct;

// A common noun in its dictionary form: singular nominative, or nominative of a noun
// that has only a plural (ножницы, сутки).
const isCommonNounLemma = (p) => isNominativeNoun(p) && !has(p.tag, PROPER) && !has(p.tag, MISSPELT) &&
  (p.tag.sing || p.tag.Pltm);
const isOtherLemma = (p) => has(p.tag, OTHER_LEMMA_POS);

// Added when the noun is the word's plain reading: not a substantivised adjective or
// participle (рабочий, золотой, повешенный), nor also an infinitive (выть), a
// predicative or a function word (ведомо, ага).
function isAddable(parses) {
  const otherLemma = (p) => ((p.tag.ADJF || p.tag.PRTF) && p.tag.CAse === 'nomn') || isOtherLemma(p);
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

// Every form of every entry of a hunspell dictionary (its affix file has only suffixes): for
// the lower-case entries a map from the clean form to the entries that give it, for the others
// (names and abbreviations: Кабул, КамАЗ) a map from the clean form to those entries' words.
function hunspellForms(dicText, affText) {
  const rules = new Map();
  for (const line of affText.split('\n')) {
    const [kind, flag, strip, add, condition] = line.trim().split(/\s+/);
    if (kind !== 'SFX' || condition === undefined) continue;
    if (!rules.has(flag)) rules.set(flag, []);
    rules.get(flag).push({ strip: strip === '0' ? '' : strip, add: add === '0' ? '' : add,
      condition: new RegExp(`${condition}$`) });
  }
  const forms = new Map();
  const capitalForms = new Map();
  const put = (map, form, value) => {
    const word = cleanWord(form);
    if (!word) return;
    if (!map.has(word)) map.set(word, []);
    map.get(word).push(value);
  };
  for (const line of dicText.split('\n').slice(1)) {
    const text = line.trim().split(/\s/)[0];
    const slash = text.indexOf('/');
    const entry = { lemma: slash < 0 ? text : text.slice(0, slash), flags: slash < 0 ? '' : text.slice(slash + 1) };
    if (!entry.lemma) continue;
    const lowerCase = entry.lemma === entry.lemma.toLowerCase();
    const add = (form) => (lowerCase ? put(forms, form, entry) : put(capitalForms, form, entry.lemma));
    add(entry.lemma);
    for (const flag of entry.flags) {
      for (const rule of rules.get(flag) ?? []) {
        if (rule.condition.test(entry.lemma) && entry.lemma.endsWith(rule.strip))
          add(entry.lemma.slice(0, entry.lemma.length - rule.strip.length) + rule.add);
      }
    }
  }
  return { forms, capitalForms };
}

// Every word that is the dictionary form (form 0) of some paradigm of OpenCorpora's
// dictionary, found by walking the words DAWG that az reads (keys: the word in
// Windows-1251, a separator byte 1, then the paradigm and form numbers). Words with a
// hyphen (штаб-квартира) are no clean words: they come in a map of their own, from the fused
// spelling (штабквартира) to the hyphenated one.
function dictionaryForms(dawg) {
  const HYPHEN = 0x2D;
  const letter = (byte) => (byte === 0xB8 ? 'ё' : byte === HYPHEN ? '-' : String.fromCharCode(0x430 + byte - 0xE0));
  const words = [];
  const hyphenated = new Map();
  const key = [];
  const walk = (index) => {
    for (let label = dawg.guide[index << 1]; label;) {
      const child = dawg.followByte(label, index);
      if (child < 0) break;
      if (label === 1) {
        if (dawg.iterateAll(child).some(([, form]) => form === 0)) {
          const word = key.join('');
          if (word.includes('-')) hyphenated.set(cleanWord(word.replace(/-/g, '')), word);
          else words.push(word);
        }
      } else if (label >= 0xE0 || label === 0xB8 || label === HYPHEN) {   // а to я, ё, -; no other keys
        key.push(letter(label));
        walk(child);
        key.pop();
      }
      label = dawg.guide[(child << 1) + 1];
    }
  };
  walk(0);
  return { words, hyphenated };
}

// OpenCorpora's common-noun lemmas of 2 to 25 letters, as clean words with the readings
// of the lemma as written.
function commonNounLemmas(words) {
  const lemmas = new Map();
  for (const form of words) {
    const word = cleanWord(form);
    if (!word || word.length > MAX_LETTERS) continue;
    const parses = readings(form).filter((p) => p.word === form);
    if (parses.some((p) => p.formIdx === 0 && isCommonNounLemma(p))) lemmas.set(word, [...(lemmas.get(word) ?? []), ...parses]);
  }
  return lemmas;
}

// A noun declined as an adjective: мороженое, мороженого; столовая, столовой.
function isAdjectival(word, parses) {
  if (!/(ый|ий|ой|ое|ее|ая|яя|ые|ие)$/.test(word)) return false;
  return parses.some((p) => {
    if (!(p.formIdx === 0 && isCommonNounLemma(p))) return false;
    const genitive = p.inflect({ gent: true });
    return genitive && /(ого|его|ой|ей|ых|их)$/.test(genitive.word);
  });
}

// A plural-only noun in OpenCorpora, but not one that it reads as nothing else while the
// hunspell dictionary has it as the plural of a noun of the default list.
function isPluralOnly(word, parses, forms, inDefault) {
  if (!parses.some((p) => p.formIdx === 0 && isCommonNounLemma(p) && p.tag.Pltm)) return false;
  const pluralOfSingular = parses.some((p) => isNominativeNoun(p) && p.tag.plur && !p.tag.Pltm);
  const hunspellSingular = (forms.get(word) ?? []).some((e) => NOUN_FLAGS.test(e.flags) &&
    cleanWord(e.lemma) !== word && inDefault(cleanWord(e.lemma)));
  return pluralOfSingular || !hunspellSingular;
}

function makeLists(dicText, affText, dawg) {
  const notNouns = readHandList('not_nouns.txt');
  const notDefault = readHandList('not_default.txt');
  const everyday = readHandList('everyday.txt');
  const isNoNoun = (word) => CLOCK_TIME.test(word) || !/[аеиоуыэюя]/.test(word) || notNouns.has(word);

  // The hunspell dictionary's own entries.
  const given = new Map();   // clean word -> are all its flagged entries droppable?
  const addable = new Set();
  for (const line of dicText.split('\n').slice(1)) {
    const entry = line.trim().split(/\s/)[0];
    const slash = entry.indexOf('/');
    const lemma = slash < 0 ? entry : entry.slice(0, slash);
    const flags = slash < 0 ? '' : entry.slice(slash + 1);
    if (lemma !== lemma.toLowerCase()) continue;   // proper nouns and abbreviations
    const word = cleanWord(lemma);
    if (!word) continue;
    const parses = readings(lemma);
    if (NOUN_FLAGS.test(flags)) {
      given.set(word, (given.get(word) ?? true) && (isDroppable(parses) || isNoNoun(word)));
    } else if (isAddable(parses) && !isNoNoun(word)) {
      addable.add(word);
    }
  }
  const entries = [...addable].filter((w) => !given.has(w));
  const dropped = new Set([...given].filter(([w, droppable]) => droppable && !addable.has(w)).map(([w]) => w));
  const inDefault = (w) => (given.has(w) && !dropped.has(w)) || addable.has(w);

  // OpenCorpora's nouns that hunspell knows only as forms of other words, and the rest.
  const { forms, capitalForms } = hunspellForms(dicText, affText);
  const { words: lemmaWords, hyphenated } = dictionaryForms(dawg);
  const added = { entries, substantivised: [], pluralOnly: [], everyday: [], reviewed: [] };
  const extended = [];
  const whyNot = leftOutOfExtended(forms, capitalForms, hyphenated, inDefault);
  const leftOut = new Map();   // reason -> words
  for (const [word, parses] of commonNounLemmas(lemmaWords)) {
    if (inDefault(word) || given.has(word) || isNoNoun(word) || parses.some(isOtherLemma)) continue;
    const kind = !forms.has(word) ? null
      : isAdjectival(word, parses) ? 'substantivised'
        : isPluralOnly(word, parses, forms, inDefault) ? 'pluralOnly' : null;
    if (kind && !notDefault.has(word)) {
      added[kind].push(word);
      continue;
    }
    if (kind) added.reviewed.push(word);   // adjectives and ordinary plurals: in no list
    if (everyday.has(word)) continue;
    const reason = kind ? 'kept out of the default list by the review' : whyNot(word);
    if (reason) leftOut.set(reason, [...(leftOut.get(reason) ?? []), word]);
    else extended.push(word);
  }
  for (const word of everyday) {
    if (inDefault(word) || given.has(word)) throw new Error(`everyday.txt: ${word} is in the default list already`);
    added.everyday.push(word);
  }
  for (const word of [...notDefault].filter((w) => !added.reviewed.includes(w)))
    console.warn(`not_default.txt: ${word} is no candidate any more`);
  whyNot.warnUnused();
  const defaultList = new Set([...given.keys()].filter((w) => !dropped.has(w)));
  for (const words of [added.entries, added.substantivised, added.pluralOnly, added.everyday])
    words.forEach((w) => defaultList.add(w));
  return { added, dropped: [...dropped].sort(), extended: extended.sort(), leftOut, defaultList };
}

// Why a common noun of OpenCorpora that is in neither the default list nor the review stays
// out of the extended list (see the head of this file), or null when it goes in. Its
// warnUnused() names the words of the hand lists that the run did not use.
function leftOutOfExtended(forms, capitalForms, hyphenated, inDefault) {
  const notExtended = readHandList('not_extended.txt');
  const kept = readHandList('extended_kept.txt');
  const usedNot = new Set();
  const usedKept = new Set();
  const inLowerCase = (word) => forms.has(word);
  const onlyCapitalised = (word) => capitalForms.has(word) && !inLowerCase(word);
  const isLemma = (word) => (p) => p.formIdx === 0 && p.tag.NOUN && cleanWord(p.word) === word;

  const isAbbreviation = (word, parses) => parses.some((p) => isLemma(word)(p) && p.tag.Abbr) ||
    (onlyCapitalised(word) && capitalForms.get(word).some((e) => /^[А-ЯЁ]+$|^.+[А-ЯЁ]/.test(e)));
  const isName = (word, parses) => onlyCapitalised(word) &&
    parses.some((p) => isLemma(word)(p) && has(p.tag, NAMES));
  const isMisspelt = (word) => {
    if (word.length < MIN_MISSPELT_LETTERS || inLowerCase(word) || capitalForms.has(word)) return false;
    const variants = [];
    for (let i = 0; i < word.length; i++) {
      if (i > 0 && word[i] === word[i - 1]) variants.push(word.slice(0, i) + word.slice(i + 1));
      if (/[бвгджзклмнпрстфхцчшщ]/.test(word[i])) variants.push(word.slice(0, i + 1) + word.slice(i));
    }
    return variants.some((v) => v !== word && inDefault(v));
  };
  const isFused = (word) => hyphenated.has(word) && !/о-/.test(hyphenated.get(word));

  const rules = [
    ['abbreviations', isAbbreviation],
    ['names', isName],
    ['organisations', (word) => ORGANISATION.test(word)],
    ['misspellings (a letter doubled or undoubled)', isMisspelt],
    ['fused spellings of hyphenated nouns', isFused],
  ];
  const whyNot = (word) => {
    if (notExtended.has(word)) {
      usedNot.add(word);
      return 'read by eye (not_extended.txt)';
    }
    const parses = allReadings(word);
    const rule = rules.find(([, test]) => test(word, parses));
    if (!rule) return null;
    if (kept.has(word)) {
      usedKept.add(word);
      return null;
    }
    return rule[0];
  };
  whyNot.warnUnused = () => {
    for (const word of [...notExtended].filter((w) => !usedNot.has(w)))
      console.warn(`not_extended.txt: ${word} would not be in the extended list anyway`);
    for (const word of [...kept].filter((w) => !usedKept.has(w)))
      console.warn(`extended_kept.txt: no rule leaves ${word} out any more`);
  };
  return whyNot;
}

// How much of each section of the hand-made test set the default list gives.
function reportChecks(defaultList) {
  let section = null;
  const counts = new Map();
  for (const line of fs.readFileSync(path.join(__dirname, 'check_words.txt'), 'utf8').split('\n')) {
    const heading = /^## (.*): (in|out)$/.exec(line);
    if (heading) {
      section = { name: heading[1], wanted: heading[2] === 'in', total: 0, found: 0, wrong: [] };
      counts.set(section.name, section);
    } else if (section && line && !line.startsWith('#')) {
      section.total++;
      if (defaultList.has(line)) section.found++;
      if (defaultList.has(line) !== section.wanted) section.wrong.push(line);
    }
  }
  for (const { name, wanted, total, found, wrong } of counts.values()) {
    console.log(`  ${name}: ${found} of ${total} in the default list (${Math.round((100 * found) / total)}%)` +
      (wrong.length ? `; ${wanted ? 'missing' : 'present'}: ${wrong.join(' ')}` : ''));
  }
}

function main() {
  const options = parseArgs(process.argv.slice(2));
  const dicText = fs.readFileSync(options.dic, 'utf8');
  const affText = fs.readFileSync(options.dic.replace(/\.dic$/, '.aff'), 'utf8');
  const dicts = path.join(path.dirname(require.resolve('az')), '..', 'dicts');
  Az.Morph.init(dicts, (err) => {
    if (err) throw err;
    Az.DAWG.load(path.join(dicts, 'words.dawg'), 'words', (dawgErr, dawg) => {
      if (dawgErr) throw dawgErr;
      const { added, dropped, extended, leftOut, defaultList } = makeLists(dicText, affText, dawg);
      const addedWords = [...added.entries, ...added.substantivised, ...added.pluralOnly, ...added.everyday].sort();
      fs.mkdirSync(options.out, { recursive: true });
      const write = (name, words) => fs.writeFileSync(path.join(options.out, name), words.map((w) => w + '\n').join(''));
      write('added.txt', addedWords);
      write('dropped.txt', dropped);
      write('extended.txt', extended);
      console.log(`added ${addedWords.length}: ${added.entries.length} entries without a noun flag, ` +
        `${added.substantivised.length} substantivised adjectives, ${added.pluralOnly.length} plural-only nouns, ` +
        `${added.everyday.length} everyday nouns (${added.reviewed.length} candidates kept out by the review)`);
      console.log(`dropped ${dropped.length}; ${defaultList.size} words in all; extended ${extended.length} more`);
      const reasons = [...leftOut].sort(([a], [b]) => a.localeCompare(b))
        .map(([why, words]) => `${words.length} ${why}`);
      console.log(`left out of the extended list: ${reasons.join(', ')}`);
      reportChecks(defaultList);
    });
  });
}

if (require.main === module) main();
else module.exports = { makeLists };   // for a look at the lists from another script
