// Writes tests/ephemeris/data/reference_positions.txt: the geocentric apparent right ascension
// and declination of date of the seven planets at 25 instants from 1900 to 2099, from
// astronomy-engine (truncated VSOP87 with its own light-time, aberration, precession and
// nutation), an ephemeris that traseu itself never uses. Run once, from this folder:
//   npm ci && node make_reference.js
'use strict';

const fs = require('fs');
const path = require('path');
const Astronomy = require('astronomy-engine');
// The version actually installed, read from the package's own manifest.
const engineManifest = path.join(path.dirname(require.resolve('astronomy-engine')), 'package.json');
const engineVersion = JSON.parse(fs.readFileSync(engineManifest, 'utf8')).version;

const bodies = ['Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune'];

// Spread over two centuries, with the season and the hour moving from one instant to the next
// so that the Earth is not always in the same place on its orbit.
function Instants() {
  const list = [];
  for (let k = 0; k < 25; ++k) list.push(2415020.5 + 3000 * k + ((97 * k) % 365) + 0.125 * (k % 8));
  return list;
}

// The instant is read as TT, as traseu's precise method reads its Julian day.
function ApparentOfDate(body, julianDayTT) {
  const time = Astronomy.AstroTime.FromTerrestrialTime(julianDayTT - 2451545.0);
  // From the centre of the Earth (Equator() would put the observer on its surface):
  // light-time and aberration in GeoVector, then J2000 to the true equator of date.
  const j2000 = Astronomy.GeoVector(body, time, true);
  const ofDate = Astronomy.RotateVector(Astronomy.Rotation_EQJ_EQD(time), j2000);
  return Astronomy.EquatorFromVector(ofDate);
}

const lines = [
  '# Geocentric apparent places of date (true equator and equinox, light-time and aberration),',
  `# made by astronomy-engine ${engineVersion} (npm) under Node.js ${process.version}`,
  '# with tools/reference/make_reference.js; the Julian day is TT.',
  '# planet (1 Mercury .. 7 Neptune), Julian day (TT), right ascension (hours), declination (degrees)',
];
for (const jd of Instants()) {
  bodies.forEach((name, index) => {
    const eq = ApparentOfDate(Astronomy.Body[name], jd);
    lines.push(`${index + 1} ${jd.toFixed(3)} ${eq.ra.toFixed(9)} ${eq.dec.toFixed(8)}`);
  });
}
const out = path.join(__dirname, '..', '..', 'tests', 'ephemeris', 'data', 'reference_positions.txt');
fs.writeFileSync(out, lines.join('\n') + '\n');
console.log(`wrote ${lines.length - 4} positions to ${out}`);
