// Writes an independent reference of the planets' yearly events, to compare traseu's event
// search with: conjunctions and oppositions, greatest elongations, stations, near-Sun crossings
// and close approaches (to the stars listed below and between planets), for the years asked.
//
// Everything comes from the complete VSOP87B series of astronomia, by a method of its own:
// - apparent ecliptic longitude of date as Meeus's chapter 33 (astronomia's planet.position on
//   the ecliptic of date, one light-time round, the ecliptic aberration of (23.2), the FK5
//   correction, the IAU 1980 nutation in longitude); the Sun by solar.apparentVSOP87;
// - astrometric J2000 places (close approaches and the rows' places) from the complete series
//   turned to the equator by the VSOP87-to-FK5 rotation, the light-time iterated to 1e-10 day;
// - a dense search: apparent quantities every 0.25 day, separations every 0.5 day, bisection for
//   crossings and golden sections for extrema, to 1e-6 day;
// - UT = TT - Delta T by the Espenak-Meeus polynomials written out here again.
// With --places FILE (a file of "planet julian_day_ut" lines) it prints instead the astrometric
// J2000 place at each of those instants.
//
// Run from this folder (npm ci first):
//   node make_events_reference.js FIRST LAST > events.txt   (every event of those years)
//   node make_events_reference.js --table   (writes tests/ephemeris/data/events_reference.txt)
//   node make_events_reference.js --places FILE > places.txt
'use strict';

const fs = require('fs');
const path = require('path');

const names = ['mercury', 'venus', 'mars', 'jupiter', 'saturn', 'uranus', 'neptune'];
const bodyNames = ['MERCUR', 'VENUS', 'MARTE', 'JUPITER', 'SATURN', 'URANUS', 'NEPTUN'];

// The stars of the test table: J2000 places of the bright stars near the ecliptic (Hipparcos).
const stars = [
  ['alf Leo', 10.139531, 11.967208],
  ['alf Vir', 13.419883, -11.161319],
  ['alf Sco', 16.490128, -26.432003],
  ['alf Tau', 4.598677, 16.509302],
  ['bet Gem', 7.755264, 28.026199],
];

function InstalledVersion(name) {
  const manifest = path.join(__dirname, 'node_modules', name, 'package.json');
  return JSON.parse(fs.readFileSync(manifest, 'utf8')).version;
}

// ---- Delta T (Espenak and Meeus), seconds, at a decimal year.
function Horner(x, c) {
  let v = 0;
  for (let k = c.length - 1; k >= 0; --k) v = v * x + c[k];
  return v;
}
function DeltaT(y) {
  const parabola = (yy) => -20 + 32 * ((yy - 1820) / 100) ** 2;
  if (y < -500) return parabola(y);
  if (y < 500) return Horner(y / 100, [10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521]);
  if (y < 1600) return Horner((y - 1000) / 100, [1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073]);
  if (y < 1700) return Horner(y - 1600, [120, -0.9808, -0.01532, 1 / 7129]);
  if (y < 1800) return Horner(y - 1700, [8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000]);
  if (y < 1860) return Horner(y - 1800, [13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875]);
  if (y < 1900) return Horner(y - 1860, [7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174]);
  if (y < 1920) return Horner(y - 1900, [-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197]);
  if (y < 1941) return Horner(y - 1920, [21.2, 0.84493, -0.0761, 0.0020936]);
  if (y < 1961) return Horner(y - 1950, [29.07, 0.407, -1 / 233, 1 / 2547]);
  if (y < 1986) return Horner(y - 1975, [45.45, 1.067, -1 / 260, -1 / 718]);
  if (y < 2005) return Horner(y - 2000, [63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599]);
  if (y < 2050) return Horner(y - 2000, [62.92, 0.32217, 0.005589]);
  if (y < 2150) return parabola(y) - 0.5628 * (2150 - y);
  return parabola(y);
}
const DecimalYear = (jd) => 2000 + (jd - 2451544.5) / 365.2425;
function UtOfTt(tt) {
  let ut = tt;
  for (let k = 0; k < 3; ++k) ut = tt - DeltaT(DecimalYear(ut)) / 86400;
  return ut;
}
const TtOfUt = (ut) => ut + DeltaT(DecimalYear(ut)) / 86400;

// Julian day at 0h of 1 January of a Gregorian year.
function JulianDayOfYear(year) {
  const y = year - 1;
  const a = Math.floor(y / 100);
  const b = 2 - a + Math.floor(a / 4);
  return Math.floor(365.25 * (y + 4716)) + Math.floor(30.6001 * 14) + 1 + b - 1524.5;
}

// ---- Astrometric J2000 vectors from the complete series.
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
function Heliocentric(series, jd) {
  const t = (jd - 2451545.0) / 365250.0;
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
const kLightDaysPerAu = 499.004783836 / 86400.0;
function Astrometric(series, earth, jd) {
  let tau = 0;
  for (let round = 0; round < 20; ++round) {
    const p = Heliocentric(series, jd - tau);
    const g = [p[0] - earth[0], p[1] - earth[1], p[2] - earth[2]];
    const next = Math.hypot(g[0], g[1], g[2]) * kLightDaysPerAu;
    const done = Math.abs(next - tau) < 1e-10;
    tau = next;
    if (done) return g;
  }
  throw new Error('light-time did not converge');
}
function Angle(a, b) {
  const c = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
  const d = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  return (Math.atan2(Math.hypot(c[0], c[1], c[2]), d) * 180) / Math.PI;
}
function PlaceOf(v) {
  let ra = (Math.atan2(v[1], v[0]) * 180) / Math.PI / 15;
  if (ra < 0) ra += 24;
  const dec = (Math.atan2(v[2], Math.hypot(v[0], v[1])) * 180) / Math.PI;
  return [ra, dec];
}
function StarVector(ra, dec) {
  const a = (ra * 15 * Math.PI) / 180;
  const d = (dec * Math.PI) / 180;
  return [Math.cos(d) * Math.cos(a), Math.cos(d) * Math.sin(a), Math.sin(d)];
}

// ---- Root and extremum searches.
function Bisect(f, a, b, fa) {
  while (b - a > 1e-6) {
    const m = 0.5 * (a + b);
    const fm = f(m);
    if ((fm < 0) === (fa < 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return 0.5 * (a + b);
}
// The minimum of f on [a, b] by golden sections.
function Golden(f, a, b) {
  const g = (Math.sqrt(5) - 1) / 2;
  let c = b - g * (b - a);
  let d = a + g * (b - a);
  let fc = f(c);
  let fd = f(d);
  while (b - a > 1e-6) {
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - g * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + g * (b - a);
      fd = f(d);
    }
  }
  const x = 0.5 * (a + b);
  return [x, f(x)];
}
const Wrap = (d) => {
  d %= 360;
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
};

async function Main() {
  const astronomia = await import('astronomia');
  const { planetposition, solar, apparent, nutation, base } = astronomia;
  const load = async (name) => (await import(`astronomia/data/vsop87B${name}`)).default;
  const earthSeries = await load('earth');
  const series = [];
  for (const n of names) series.push(await load(n));
  const earthPlanet = new planetposition.Planet(earthSeries);
  const planets = series.map((s) => new planetposition.Planet(s));
  const D = 180 / Math.PI;

  const args = process.argv.slice(2);
  if (args[0] === '--places') {
    const lines = fs.readFileSync(args[1], 'utf8').split('\n').filter((l) => l.trim());
    for (const line of lines) {
      const [planet, jdUt] = line.trim().split(/\s+/).map(Number);
      const tt = TtOfUt(jdUt);
      const [ra, dec] = PlaceOf(Astrometric(series[planet - 1], Heliocentric(earthSeries, tt), tt));
      console.log(`${planet} ${jdUt.toFixed(6)} ${ra.toFixed(7)} ${dec.toFixed(6)}`);
    }
    return;
  }
  // Apparent ecliptic longitude and latitude of date of planet index p, and the Sun's, degrees.
  function ApparentView(p, jde) {
    const e = earthPlanet.position(jde);
    const geo = (tau) => {
      const q = planets[p].position(jde - tau);
      const x = q.range * Math.cos(q.lat) * Math.cos(q.lon) - e.range * Math.cos(e.lat) * Math.cos(e.lon);
      const y = q.range * Math.cos(q.lat) * Math.sin(q.lon) - e.range * Math.cos(e.lat) * Math.sin(e.lon);
      const z = q.range * Math.sin(q.lat) - e.range * Math.sin(e.lat);
      return [x, y, z];
    };
    let g = geo(0);
    g = geo(base.lightTime(Math.hypot(g[0], g[1], g[2])));
    const distance = Math.hypot(g[0], g[1], g[2]);
    let lon = Math.atan2(g[1], g[0]);
    let lat = Math.atan2(g[2], Math.hypot(g[0], g[1]));
    const [dl, db] = apparent.eclipticAberration(lon, lat, jde);
    const fk5 = planetposition.toFK5(lon + dl, lat + db, jde);
    const dpsi = nutation.nutation(jde)[0];
    lon = fk5.lon + dpsi;
    lat = fk5.lat;
    const sun = solar.apparentVSOP87(earthPlanet, jde);
    const cosE = Math.sin(lat) * Math.sin(sun.lat) + Math.cos(lat) * Math.cos(sun.lat) * Math.cos(lon - sun.lon);
    return {
      lon: base.pmod(lon, 2 * Math.PI) * D,
      sunLon: base.pmod(sun.lon, 2 * Math.PI) * D,
      elong: Math.acos(Math.min(1, Math.max(-1, cosE))) * D,
      distance,
      sunDistance: sun.range,
    };
  }

  // Every event of the years first..last, in order of planet, then of time.
  function Events(first, last) {
    const start = JulianDayOfYear(first) - 15;
    const end = JulianDayOfYear(last + 1) + 15;
    const out = [];
    const emit = (planet, kind, body, tt, sep) => {
      const ut = UtOfTt(tt);
      // The calendar year in UT: from 0h on 1 January, the next 1 January left out.
      let y = first;
      while (ut < JulianDayOfYear(y)) --y;
      while (ut >= JulianDayOfYear(y + 1)) ++y;
      if (y < first || y > last) return;
      out.push({ planet, kind, body, ut, sep, year: y });
    };

    for (let p = 0; p < 7; ++p) {
      const step = 0.25;
      const times = [];
      for (let t = start; t <= end; t += step) times.push(t);
      const views = times.map((t) => ApparentView(p, t));
      const inner = p < 2;
      for (let i = 0; i + 1 < times.length; ++i) {
        const a = views[i];
        const b = views[i + 1];
        const d0 = Wrap(a.lon - a.sunLon);
        const d1 = Wrap(b.lon - b.sunLon);
        if (Math.abs(d0) < 90 && Math.abs(d1) < 90 && (d0 < 0) !== (d1 < 0)) {
          const t = Bisect((x) => { const v = ApparentView(p, x); return Wrap(v.lon - v.sunLon); }, times[i], times[i + 1], d0);
          let kind = 'conjunction';
          if (inner) {
            const v = ApparentView(p, t);
            kind = v.distance < v.sunDistance ? 'inferior-conjunction' : 'superior-conjunction';
          }
          emit(p + 1, kind, '', t, NaN);
        }
        const o0 = Wrap(d0 - 180);
        const o1 = Wrap(d1 - 180);
        if (!inner && Math.abs(o0) < 90 && Math.abs(o1) < 90 && (o0 < 0) !== (o1 < 0)) {
          const t = Bisect((x) => { const v = ApparentView(p, x); return Wrap(v.lon - v.sunLon - 180); }, times[i], times[i + 1], o0);
          emit(p + 1, 'opposition', '', t, NaN);
        }
        const e0 = a.elong - 15;
        const e1 = b.elong - 15;
        if ((e0 < 0) !== (e1 < 0)) {
          const t = Bisect((x) => ApparentView(p, x).elong - 15, times[i], times[i + 1], e0);
          emit(p + 1, e1 < 0 ? 'near-sun-begins' : 'near-sun-ends', '', t, NaN);
        }
      }
      for (let i = 1; i + 1 < times.length; ++i) {
        const [a, b, c] = [views[i - 1], views[i], views[i + 1]];
        if (inner && a.elong < b.elong && b.elong >= c.elong) {
          const [t, m] = Golden((x) => -ApparentView(p, x).elong, times[i - 1], times[i + 1]);
          const v = ApparentView(p, t);
          emit(p + 1, Wrap(v.lon - v.sunLon) > 0 ? 'greatest-elongation-east' : 'greatest-elongation-west', '', t, -m);
        }
        const before = Wrap(a.lon - b.lon);
        const after = Wrap(c.lon - b.lon);
        if ((before < 0 && after <= 0) || (before > 0 && after >= 0)) {
          const sign = before < 0 ? -1 : 1;
          const [t] = Golden((x) => sign * Wrap(ApparentView(p, x).lon - b.lon), times[i - 1], times[i + 1]);
          emit(p + 1, sign < 0 ? 'station-retrograde' : 'station-direct', '', t, NaN);
        }
      }
    }

    // Close approaches: separations every 0.5 day between astrometric places.
    const sepStep = 0.5;
    const times = [];
    for (let t = start; t <= end; t += sepStep) times.push(t);
    const vectors = times.map((t) => {
      const e = Heliocentric(earthSeries, t);
      return series.map((s) => Astrometric(s, e, t));
    });
    const vectorAt = (p, t) => Astrometric(series[p], Heliocentric(earthSeries, t), t);
    const starVectors = stars.map(([, ra, dec]) => StarVector(ra, dec));
    const minima = (p, body, sepAt, values) => {
      for (let i = 1; i + 1 < times.length; ++i) {
        if (!(values[i - 1] > values[i] && values[i] <= values[i + 1])) continue;
        if (values[i] > 6) continue;
        const [t, m] = Golden(sepAt, times[i - 1], times[i + 1]);
        if (m < 1.5) emit(p + 1, 'close-approach', body, t, m);
      }
    };
    for (let p = 0; p < 7; ++p) {
      stars.forEach(([name], k) => {
        const values = vectors.map((v) => Angle(v[p], starVectors[k]));
        minima(p, name, (t) => Angle(vectorAt(p, t), starVectors[k]), values);
      });
      for (let q = 0; q < 7; ++q) {
        if (q === p) continue;
        const values = vectors.map((v) => Angle(v[p], v[q]));
        minima(p, bodyNames[q], (t) => {
          const e = Heliocentric(earthSeries, t);
          return Angle(Astrometric(series[p], e, t), Astrometric(series[q], e, t));
        }, values);
      }
    }

    out.sort((a, b) => a.planet - b.planet || a.ut - b.ut);
    return out;
  }

  const Line = (e) => {
    const sep = Number.isNaN(e.sep) ? 'nan' : e.sep.toFixed(6);
    return `${e.kind} ${e.body === '' ? '-' : e.body.replace(' ', '_')} ${e.ut.toFixed(6)} ${sep}`;
  };
  const header = [
    `# by tools/reference/make_events_reference.js from the complete VSOP87B series of astronomia`,
    `# ${InstalledVersion('astronomia')} (npm) under Node.js ${process.version}; times UT (Julian day); stars:`,
    `# ${stars.map(([n, ra, dec]) => `${n} ${ra} ${dec}`).join(', ')} (J2000).`,
  ];
  if (args[0] === '--table') {
    // The test table: these planets and years (2027 and 2028 for Mars's opposition and its
    // absence; the others hold an event within hours of 0h on 1 January).
    const spans = [
      [[1900, 1900], [[7, 1900]]],
      [[1915, 1916], [[3, 1915], [3, 1916]]],
      [[1977, 1978], [[1, 1977], [1, 1978]]],
      [[2003, 2004], [[5, 2003], [5, 2004]]],
      [[2027, 2028], [[1, 2027], [2, 2027], [3, 2027], [4, 2027], [5, 2027], [6, 2027], [7, 2027], [3, 2028]]],
      [[2072, 2073], [[1, 2072], [1, 2073], [3, 2073]]],
      [[2100, 2100], [[2, 2100]]],
    ];
    const lines = ['# Reference events for the tests of traseu\'s year events, one group per planet and year.'];
    lines.push(...header);
    lines.push('# group PLANET YEAR, then its events: event PLANET YEAR KIND BODY JULIAN_DAY_UT SEPARATION_DEG');
    for (const [[first, last], groups] of spans) {
      const events = Events(first, last);
      for (const [planet, year] of groups) {
        lines.push(`group ${planet} ${year}`);
        for (const e of events) {
          if (e.planet === planet && e.year === year) lines.push(`event ${planet} ${year} ${Line(e)}`);
        }
      }
    }
    const out = path.join(__dirname, '..', '..', 'tests', 'ephemeris', 'data', 'events_reference.txt');
    fs.writeFileSync(out, lines.join('\n') + '\n');
    console.error(`wrote ${lines.length} lines to ${out}`);
    return;
  }
  const first = Number(args[0]);
  const last = Number(args[1]);
  console.log(`# Events ${first}..${last}`);
  header.forEach((l) => console.log(l));
  console.log('# planet kind body julian_day_ut separation_deg (body - when none; separation nan when none)');
  for (const e of Events(first, last)) console.log(`${e.planet} ${Line(e)}`);
}

Main().catch((error) => {
  console.error(error);
  process.exit(1);
});
