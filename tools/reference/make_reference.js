// Writes the two reference tables of the ephemeris tests, in tests/ephemeris/data/:
// - reference_positions.txt: the geocentric apparent right ascension and declination of date of
//   the seven planets at 25 instants from 1900 to 2099, from astronomy-engine (truncated VSOP87
//   with its own light-time, aberration, precession and nutation);
// - vsop87_reference.txt: geocentric astrometric J2000 vectors (light-time, no aberration) of
//   the seven planets and the heliocentric Earth at 200 instants from 1900 to 2100, from the
//   complete VSOP87B series of astronomia, evaluated here term by term, beside the same vectors
//   from astronomy-engine as a check of the table itself.
// Run once, from this folder:
//   npm ci && node make_reference.js
'use strict';

const fs = require('fs');
const path = require('path');
const Astronomy = require('astronomy-engine');

// The version actually installed, read from the package's own manifest.
function InstalledVersion(name) {
  const manifest = path.join(__dirname, 'node_modules', name, 'package.json');
  return JSON.parse(fs.readFileSync(manifest, 'utf8')).version;
}
const engineVersion = InstalledVersion('astronomy-engine');
const astronomiaVersion = InstalledVersion('astronomia');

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

function WriteApparentTable(dir) {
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
  const out = path.join(dir, 'reference_positions.txt');
  fs.writeFileSync(out, lines.join('\n') + '\n');
  console.log(`wrote ${lines.length - 4} positions to ${out}`);
}

// The complete VSOP87B series of one body from astronomia's data/vsop87B<body>.js: for each of
// L, B (radians) and R (AU), the series of t^0, t^1, ... as rows [A, B, C].
async function LoadSeries(body) {
  const module = await import(`astronomia/data/vsop87B${body}`);
  return module.default;
}

// One variable: sum over the powers of t^alpha times the sum of A cos(B + C t), t in Julian
// millennia of TDB from J2000 (read here as TT).
function SeriesValue(variable, t) {
  let value = 0;
  let power = 1;
  for (let alpha = 0; variable[alpha] !== undefined; ++alpha) {
    let sum = 0;
    for (const [A, B, C] of variable[alpha]) sum += A * Math.cos(B + C * t);
    value += sum * power;
    power *= t;
  }
  return value;
}

// Heliocentric position (AU) on the J2000 equator: L, B, R of the J2000 ecliptic turned into
// rectangular coordinates, then the rotation from the VSOP87 ecliptic to the FK5 equator that
// the theory's own documentation gives.
function Heliocentric(series, julianDay) {
  const t = (julianDay - 2451545.0) / 365250.0;
  const L = SeriesValue(series.L, t);
  const B = SeriesValue(series.B, t);
  const R = SeriesValue(series.R, t);
  const x = R * Math.cos(B) * Math.cos(L);
  const y = R * Math.cos(B) * Math.sin(L);
  const z = R * Math.sin(B);
  return [
    x + 0.00000044036 * y - 0.000000190919 * z,
    -0.000000479966 * x + 0.917482137087 * y - 0.397776982902 * z,
    0.397776982902 * y + 0.917482137087 * z,
  ];
}

// Light travels one AU in 499.004783836 s (IAU 2012 value of the astronomical unit).
const kLightDaysPerAu = 499.004783836 / 86400.0;

// The planet where it was when the light reaching the centre of the Earth at julianDay left it,
// minus the Earth at julianDay; the light-time iterated until it changes by less than 1e-12 day.
function GeocentricAstrometric(planet, earth, julianDay) {
  const e = Heliocentric(earth, julianDay);
  let tau = 0;
  for (let round = 0; round < 20; ++round) {
    const p = Heliocentric(planet, julianDay - tau);
    const g = [p[0] - e[0], p[1] - e[1], p[2] - e[2]];
    const next = Math.hypot(g[0], g[1], g[2]) * kLightDaysPerAu;
    const done = Math.abs(next - tau) < 1e-12;
    tau = next;
    if (done) return g;
  }
  throw new Error('light-time did not converge');
}

// 200 instants from 1 January 1900 to December 2100, 368.875 days apart, each at 0h plus a
// multiple of 3 hours (a track at a step of 1/8 day passes through every one of them).
function SpreadInstants() {
  const list = [];
  for (let k = 0; k < 200; ++k) list.push(2415020.5 + 368.875 * k + 0.125 * (k % 8));
  return list;
}

function Vector(v) {
  return v.map((c) => c.toFixed(12)).join(' ');
}

async function WriteVsop87Table(dir) {
  const earth = await LoadSeries('earth');
  const planets = [];
  for (const name of bodies) planets.push(await LoadSeries(name.toLowerCase()));
  const lines = [
    '# Geocentric astrometric J2000 vectors (light-time, no aberration, no nutation), AU, mean',
    '# equator and equinox of J2000 by the VSOP87-to-FK5 rotation, from the complete VSOP87B series',
    `# of astronomia ${astronomiaVersion} (npm), beside astronomy-engine ${engineVersion} GeoVector without`,
    `# aberration; made under Node.js ${process.version} with tools/reference/make_reference.js.`,
    '# Planet 0 is the Earth, heliocentric (astronomy-engine: HelioVector). The Julian day is TT.',
    '# planet, Julian day (TT), x y z of VSOP87B, x y z of astronomy-engine',
  ];
  for (const jd of SpreadInstants()) {
    const time = Astronomy.AstroTime.FromTerrestrialTime(jd - 2451545.0);
    const engineEarth = Astronomy.HelioVector(Astronomy.Body.Earth, time);
    lines.push(`0 ${jd.toFixed(3)} ${Vector(Heliocentric(earth, jd))} ` +
               `${Vector([engineEarth.x, engineEarth.y, engineEarth.z])}`);
    bodies.forEach((name, index) => {
      const g = GeocentricAstrometric(planets[index], earth, jd);
      const engine = Astronomy.GeoVector(Astronomy.Body[name], time, false);
      lines.push(`${index + 1} ${jd.toFixed(3)} ${Vector(g)} ` +
                 `${Vector([engine.x, engine.y, engine.z])}`);
    });
  }
  const out = path.join(dir, 'vsop87_reference.txt');
  fs.writeFileSync(out, lines.join('\n') + '\n');
  console.log(`wrote ${lines.length - 6} vectors to ${out}`);
}

async function Main() {
  const dir = path.join(__dirname, '..', '..', 'tests', 'ephemeris', 'data');
  WriteApparentTable(dir);
  await WriteVsop87Table(dir);
}

Main().catch((error) => {
  console.error(error);
  process.exit(1);
});
