// The line's view against real records: a SQLite file and a PostgreSQL
// server started here, written by stations beside it. Its answers read as
// JSON, what a stranger may send, the token, live pages (a WebSocket client
// and headless Chromium, driven over its DevTools protocol), and kvx-cli
// serve's own refusals.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <memory>

#include "records/databaserecord.h"
#include "server/lineserver.h"
#include "support/pgserver.h"

namespace {

struct Answer {
    int status = 0;
    QByteArray head;
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// One request as bytes, the answer as the server wrote it (it may close
// the connection, or keep it open after Content-Length bytes).
Answer ask(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(request);
    QByteArray bytes;
    const auto whole = [&] {
        bytes += socket.readAll();
        const qsizetype end = bytes.indexOf("\r\n\r\n");
        if (end < 0)
            return socket.state() != QAbstractSocket::ConnectedState;
        const QRegularExpressionMatch length = QRegularExpression(QStringLiteral("Content-Length: (\\d+)"))
                                                   .match(QString::fromLatin1(bytes.left(end)));
        return bytes.size() >= end + 4 + length.captured(1).toLongLong();
    };
    (void)QTest::qWaitFor(whole, 5000);
    Answer answer;
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    answer.head = bytes.left(end);
    answer.body = end < 0 ? QByteArray() : bytes.mid(end + 4);
    answer.status = bytes.mid(9, 3).toInt();
    return answer;
}

Answer get(quint16 port, const QByteArray &path, const QByteArray &headers = QByteArray())
{
    return ask(port, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n");
}

// A row of the last minute (the day's figures count it, whatever the hour).
UnitRecord unit(const QString &station, const QString &result, const QString &serial, qint64 address, int secondsAgo)
{
    UnitRecord r;
    r.time = QDateTime::currentDateTimeUtc().addSecs(-secondsAgo);
    r.config = { QStringLiteral("/dev/ttyUSB0"), Product::Kv5, Module::Tarn, LinkMode::PointToMultipoint };
    r.settings.set(Reg::WorkMode, 2);
    r.settings.set(Reg::NetworkAddress, 4321);
    r.settings.set(Reg::UnitAddress, address);
    r.result = result;
    r.station = station;
    r.operatorName = station == QLatin1String("line-1") ? QStringLiteral("ann") : QStringLiteral("bob");
    r.serial = serial;
    return r;
}

// A station writing to the record, as kvx-cli and the window do.
struct Station {
    explicit Station(const QString &location)
        : record(location)
    {
        ok = record.prepare(&error);
        if (!ok)
            qWarning() << error;
    }
    bool write(const UnitRecord &r)
    {
        return !record.writeRow(QByteArray(), r, &error).isEmpty();
    }
    DatabaseRecord record;
    bool ok = false;
    QString error;
};

// The day of two stations: line-1 two good units and a refused one, line-2
// one good unit and one being written now.
bool writeDay(Station &station)
{
    return station.ok && station.write(unit("line-1", "verified", "SN-1", 1, 50)) && station.write(unit("line-1", "verified", "SN-2", 2, 40))
           && station.write(unit("line-1", "refused", "SN-3", 3, 30)) && station.write(unit("line-2", "verified", "SN-4", 4, 20))
           && station.write(unit("line-2", "pending", "SN-5", 5, 1))
           && station.record.writeStationState({ QStringLiteral("line-1"), QStringLiteral("ann") }, 2, &station.error);
}

struct Served {
    explicit Served(const ServeSettings &settings)
        : server(settings)
    {
        QSignalSpy ready(&server, &LineServer::ready);
        server.start();
        QString error;
        ok = (ready.count() || ready.wait(20000)) && ready.first().at(0).toBool() && server.startListening(&error);
        port = quint16(QUrl(server.url()).port());
    }
    LineServer server;
    bool ok = false;
    quint16 port = 0;
};

ServeSettings settingsFor(const QString &record)
{
    ServeSettings settings;
    settings.record = record;
    settings.port = 0;
    settings.catalogues = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    return settings;
}

// A live page as a script sees it: the messages the server pushes.
struct LivePage {
    LivePage(quint16 port, const QByteArray &cookie = QByteArray())
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &text) {
            messages << QJsonDocument::fromJson(text.toUtf8()).object().value(QLatin1String("html")).toString();
        });
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/live?lang=en").arg(port)));
        if (!cookie.isEmpty())
            request.setRawHeader("Cookie", cookie);
        socket.open(request);
    }
    QWebSocket socket;
    QStringList messages;
};

} // namespace

class tst_Serve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void summaryAndStations();
    void unitsPaged();
    void badInputs_data();
    void badInputs();
    void liveUpdate();
    void recordNobodyWrites();
    void token();
    void cliRefuses();
    void postgres();
    void pageInChromium();

private:
    QTemporaryDir m_dir;
    QString m_sqlite;
    std::unique_ptr<Station> m_station;
    std::unique_ptr<Served> m_served;
};

void tst_Serve::initTestCase()
{
    m_sqlite = m_dir.filePath(QStringLiteral("units.kvxdb"));
    m_station = std::make_unique<Station>(m_sqlite);
    QVERIFY(writeDay(*m_station));
    m_served = std::make_unique<Served>(settingsFor(m_sqlite));
    QVERIFY(m_served->ok);
}

void tst_Serve::summaryAndStations()
{
    const QJsonObject summary = get(m_served->port, "/api/summary").json();
    const QJsonObject total = summary.value(QLatin1String("total")).toObject();
    QCOMPARE(total.value(QLatin1String("attempts")).toInt(), 4);
    QCOMPARE(total.value(QLatin1String("verified")).toInt(), 3);
    QCOMPARE(total.value(QLatin1String("inProgress")).toInt(), 1);
    QCOMPARE(summary.value(QLatin1String("failures")).toArray().first().toObject(),
             QJsonObject({ { "result", "refused" }, { "units", 1 } }));
    const QJsonArray last = summary.value(QLatin1String("lastUnits")).toArray();
    QCOMPARE(last.size(), 5);
    QCOMPARE(last.first().toObject().value(QLatin1String("serial")).toString(), QStringLiteral("SN-5"));

    const QJsonArray stations = get(m_served->port, "/api/stations").json().value(QLatin1String("stations")).toArray();
    QCOMPARE(stations.size(), 2);
    const QJsonObject one = stations.at(0).toObject();
    const QJsonObject two = stations.at(1).toObject();
    QCOMPARE(one.value(QLatin1String("station")).toString(), QStringLiteral("line-1"));
    QCOMPARE(one.value(QLatin1String("verified")).toInt(), 2);
    QCOMPARE(one.value(QLatin1String("yield")).toDouble(), 2.0 / 3);
    QCOMPARE(one.value(QLatin1String("rowsWaiting")).toInt(), 2);
    QCOMPARE(one.value(QLatin1String("lastUnit")).toObject().value(QLatin1String("result")).toString(), QStringLiteral("refused"));
    // A station that never said how many rows wait on it: not known.
    QVERIFY(two.value(QLatin1String("rowsWaiting")).isNull());
    QCOMPARE(two.value(QLatin1String("operator")).toString(), QStringLiteral("bob"));
    QCOMPARE(two.value(QLatin1String("inProgress")).toInt(), 1);
}

void tst_Serve::unitsPaged()
{
    // Every row once, oldest first, page by page.
    QStringList codes;
    QByteArray next = "/api/units?limit=2";
    for (int page = 0; !next.isEmpty() && page < 10; ++page) {
        const QJsonObject answer = get(m_served->port, next).json();
        for (const QJsonValue &row : answer.value(QLatin1String("units")).toArray())
            codes << row.toObject().value(QLatin1String("serial")).toString();
        next = answer.value(QLatin1String("next")).toString().toLatin1();
    }
    QCOMPARE(codes, QStringList({ "SN-1", "SN-2", "SN-3", "SN-4", "SN-5" }));

    const QJsonArray one = get(m_served->port, "/api/units?serial=SN-3").json().value(QLatin1String("units")).toArray();
    QCOMPARE(one.size(), 1);
    const QJsonObject row = one.first().toObject();
    QCOMPARE(row.value(QLatin1String("unit_address")).toInt(), 3);
    QCOMPARE(row.value(QLatin1String("network_address")).toInt(), 4321);
    QVERIFY(QDateTime::fromString(row.value(QLatin1String("time")).toString(), Qt::ISODate).timeSpec() == Qt::UTC);
    const QByteArray since = QUrl::toPercentEncoding(QDateTime::currentDateTime().addSecs(-25).toOffsetFromUtc(8 * 3600).toString(Qt::ISODate));
    QCOMPARE(get(m_served->port, "/api/units?network=4321&since=" + since).json().value(QLatin1String("units")).toArray().size(), 2);
    QCOMPARE(get(m_served->port, "/api/units?network=77").json().value(QLatin1String("units")).toArray().size(), 0);
    QCOMPARE(get(m_served->port, "/units?serial=SN-3").status, 200);
}

void tst_Serve::badInputs_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    const QByteArray host = " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    QTest::newRow("unknown path") << "GET /etc/passwd" + host << 404;
    QTest::newRow("dot dot") << "GET /../etc/passwd" + host << 400;
    QTest::newRow("dot dot, encoded") << "GET /api/%2e%2e/summary" + host << 400;
    QTest::newRow("query of 1 MB") << "GET /api/units?serial=" + QByteArray(1 << 20, 'x') + host << 413;
    QTest::newRow("header of 20 KB") << "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX: " + QByteArray(20000, 'x') + "\r\n\r\n" << 413;
    QTest::newRow("malformed time") << "GET /api/units?since=yesterday" + host << 400;
    QTest::newRow("time without zone") << "GET /api/units?since=2026-12-08T09:00:00" + host << 400;
    QTest::newRow("month 13") << "GET /api/units?since=2026-13-08T09:00:00Z" + host << 400;
    QTest::newRow("address too large") << "GET /api/units?network=4294967296" + host << 400;
    QTest::newRow("limit 0") << "GET /api/units?limit=0" + host << 400;
    QTest::newRow("unknown parameter") << "GET /api/units?networks=1" + host << 400;
    QTest::newRow("parameter twice") << "GET /api/units?serial=a&serial=b" + host << 400;
    QTest::newRow("forged cursor") << "GET /api/units?cursor=AAAA" + host << 400;
    QTest::newRow("history of nothing") << "GET /units" + host << 400;
    QTest::newRow("a write") << QByteArray("POST /api/units HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}") << 405;
    QTest::newRow("a body") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nhello") << 413;
    QTest::newRow("not HTTP") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\r\n\r\n", 13) << 400;
    QTest::newRow("another host") << QByteArray("GET / HTTP/1.1\r\nHost: line.example.com\r\n\r\n") << 403;
    QTest::newRow("live page of another site")
        << QByteArray("GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: http://evil.example\r\nConnection: Upgrade\r\n"
                      "Upgrade: websocket\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n")
        << 403;
    QTest::newRow("live without WebSocket") << "GET /live" + host << 400;
}

void tst_Serve::badInputs()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QCOMPARE(ask(m_served->port, request).status, status);
    // And the server goes on answering.
    QCOMPARE(get(m_served->port, "/api/summary").status, 200);
}

void tst_Serve::liveUpdate()
{
    LivePage page(m_served->port);
    QTRY_COMPARE_WITH_TIMEOUT(page.messages.size(), 1, 5000);
    QVERIFY(page.messages.first().contains(QLatin1String("SN-5")));
    QVERIFY(m_station->write(unit("line-2", "verified", "SN-LIVE", 6, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(page.messages.size() > 1 && page.messages.last().contains(QLatin1String("SN-LIVE")), 5000);
}

void tst_Serve::recordNobodyWrites()
{
    // A file no station has open: read as it stands, nothing made beside
    // it (a file of the server's could stand in a station's way).
    const QString path = m_dir.filePath(QStringLiteral("quiet.kvxdb"));
    {
        Station earlier(path);
        QVERIFY(writeDay(earlier));
    }
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    Served served(settingsFor(path));
    QVERIFY(served.ok);
    QCOMPARE(get(served.port, "/api/units?serial=SN-1").json().value(QLatin1String("units")).toArray().size(), 1);
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")) && !QFile::exists(path + QStringLiteral("-shm")));
    // A station starts writing it: what it writes is seen.
    Station later(path);
    QVERIFY(later.write(unit("line-2", "verified", "SN-LATER", 7, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(get(served.port, "/api/units?serial=SN-LATER").json().value(QLatin1String("units")).toArray().size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(get(served.port, "/api/summary").body.contains("SN-LATER"), 5000);
}

void tst_Serve::token()
{
    ServeSettings settings = settingsFor(m_sqlite);
    settings.token = "s3cret-token-0123456789";
    Served served(settings);
    QVERIFY(served.ok);
    QCOMPARE(get(served.port, "/api/summary").status, 401);
    QCOMPARE(get(served.port, "/api/summary", "Authorization: Bearer s3cret-token-0123456788\r\n").status, 401);
    QCOMPARE(get(served.port, "/api/summary", "Authorization: Bearer s3cret-token-0123456789\r\n").status, 200);
    // Another computer's name is answered with the token.
    QCOMPARE(ask(served.port, "GET /api/stations HTTP/1.1\r\nHost: line.example.com\r\nAuthorization: Bearer "
                              "s3cret-token-0123456789\r\n\r\n").status, 200);
    // A browser shows it once; it is kept in a cookie from then on.
    const Answer once = get(served.port, "/?token=s3cret-token-0123456789&lang=zh");
    QCOMPARE(once.status, 303);
    QVERIFY(once.head.contains("Location: /?lang=zh"));
    QVERIFY(once.head.contains("Set-Cookie: kvx_token=s3cret-token-0123456789; Path=/; HttpOnly; SameSite=Strict"));
    QCOMPARE(get(served.port, "/", "Cookie: kvx_token=s3cret-token-0123456789\r\n").status, 200);
    QCOMPARE(get(served.port, "/").status, 401);
    LivePage stranger(served.port);
    LivePage known(served.port, "kvx_token=s3cret-token-0123456789");
    QTRY_COMPARE_WITH_TIMEOUT(known.messages.size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(stranger.socket.state() == QAbstractSocket::UnconnectedState, 5000);
    QVERIFY(stranger.messages.isEmpty());
}

void tst_Serve::cliRefuses()
{
    const auto run = [](const QStringList &arguments) {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvx-cli"), QStringList { "serve" } + arguments);
        process.waitForFinished(20000);
        return process.exitCode();
    };
    // Other computers only with a token; a journal is not a database.
    QCOMPARE(run({ "--record", m_sqlite, "--listen", "0.0.0.0:0" }), 1);
    QCOMPARE(run({ "--record", m_dir.filePath(QStringLiteral("units.csv")) }), 1);
    QFile token(m_dir.filePath(QStringLiteral("short.token")));
    QVERIFY(token.open(QIODevice::WriteOnly));
    token.write("short\n");
    token.close();
    QCOMPARE(run({ "--record", m_sqlite, "--listen", "0.0.0.0:0", "--token-file", token.fileName() }), 1);
    QCOMPARE(run({ "--record", m_dir.filePath(QStringLiteral("missing.kvxdb")) }), 1);
}

void tst_Serve::postgres()
{
    PostgresServer pg;
    if (PostgresServer::binDirectory().isEmpty())
        QSKIP("PostgreSQL is not installed (scripts/test.sh installs it)");
    QVERIFY2(pg.start(), qPrintable(pg.errorString()));
    QVERIFY(pg.createDatabase(QStringLiteral("line")));
    qputenv("PGPASSFILE", pg.clientEnvironment().value(QStringLiteral("PGPASSFILE")).toLocal8Bit());
    const QString location = pg.location(QStringLiteral("line"));
    Station station(location);
    QVERIFY(writeDay(station));
    Served served(settingsFor(location));
    QVERIFY(served.ok);
    const QJsonObject summary = get(served.port, "/api/summary").json();
    QCOMPARE(summary.value(QLatin1String("total")).toObject().value(QLatin1String("verified")).toInt(), 3);
    QCOMPARE(summary.value(QLatin1String("stations")).toArray().at(0).toObject().value(QLatin1String("rowsWaiting")).toInt(), 2);
    QCOMPARE(get(served.port, "/api/units?serial=SN-2").json().value(QLatin1String("units")).toArray().size(), 1);
    // Each row written is told of (NOTIFY); the live page has it.
    LivePage page(served.port);
    QTRY_COMPARE_WITH_TIMEOUT(page.messages.size(), 1, 5000);
    QVERIFY(station.write(unit("line-1", "verified", "SN-PG", 9, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(page.messages.last().contains(QLatin1String("SN-PG")), 5000);
    // What reads the record cannot write it.
    DatabaseRecord reader(location);
    QString error;
    QVERIFY(reader.openForReading(&error));
    QVERIFY(reader.writeRow(QByteArray(), unit("line-1", "verified", "SN-X", 10, 0), &error).isEmpty());
}

namespace {

// Headless Chromium, driven over its DevTools protocol.
class Chromium
{
public:
    static QString program()
    {
        for (const char *name : { "chromium", "chromium-browser", "google-chrome" }) {
            const QString path = QStandardPaths::findExecutable(QLatin1String(name));
            if (!path.isEmpty())
                return path;
        }
        return QString();
    }

    bool open(const QString &url, const QString &language)
    {
        m_process.setProgram(program());
        m_process.setArguments({ "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                                 "--no-first-run", "--user-data-dir=" + m_profile.path(), "--window-size=1280,900",
                                 "--remote-debugging-port=0", "--lang=" + language, "--accept-lang=" + language, url });
        m_process.start();
        QByteArray err;
        const QRegularExpression listening(QStringLiteral("DevTools listening on ws://127.0.0.1:(\\d+)/"));
        QRegularExpressionMatch match;
        if (!QTest::qWaitFor([&] {
                err += m_process.readAllStandardError();
                match = listening.match(QString::fromLatin1(err));
                return match.hasMatch();
            }, 20000))
            return false;
        // The page's own target.
        QString target;
        (void)QTest::qWaitFor([&] {
            // The target's address is made from the Host asked at.
            const Answer list = ask(quint16(match.captured(1).toUInt()),
                                    "GET /json/list HTTP/1.1\r\nHost: 127.0.0.1:" + match.captured(1).toLatin1() + "\r\n\r\n");
            for (const QJsonValue &entry : QJsonDocument::fromJson(list.body).array()) {
                if (entry.toObject().value(QLatin1String("type")).toString() == QLatin1String("page"))
                    target = entry.toObject().value(QLatin1String("webSocketDebuggerUrl")).toString();
            }
            return !target.isEmpty();
        }, 10000);
        QObject::connect(&m_devtools, &QWebSocket::textMessageReceived, [this](const QString &text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            m_results.insert(message.value(QLatin1String("id")).toInt(), message.value(QLatin1String("result")).toObject());
        });
        m_devtools.open(QUrl(target));
        if (QTest::qWaitFor([&] { return m_devtools.state() == QAbstractSocket::ConnectedState; }, 10000))
            return true;
        qWarning() << "DevTools" << target << m_devtools.errorString() << err;
        return false;
    }

    QJsonObject call(const QString &method, const QJsonObject &params)
    {
        const int id = ++m_id;
        m_devtools.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject { { "id", id }, { "method", method }, { "params", params } }).toJson(QJsonDocument::Compact)));
        (void)QTest::qWaitFor([&] { return m_results.contains(id); }, 10000);
        return m_results.take(id);
    }

    QString evaluate(const QString &expression)
    {
        return call(QStringLiteral("Runtime.evaluate"), { { "expression", expression }, { "returnByValue", true } })
            .value(QLatin1String("result")).toObject().value(QLatin1String("value")).toVariant().toString();
    }

    ~Chromium()
    {
        m_devtools.close();
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_devtools;
    QHash<int, QJsonObject> m_results;
    int m_id = 0;
};

} // namespace

void tst_Serve::pageInChromium()
{
    if (Chromium::program().isEmpty())
        QSKIP("headless Chromium is not installed (scripts/test.sh installs it)");
    const QString out = qEnvironmentVariable("KVX_SERVE_SHOTS", m_dir.path());
    for (const QString &language : { QStringLiteral("en-US"), QStringLiteral("zh-CN") }) {
        Chromium browser;
        QVERIFY(browser.open(QStringLiteral("http://127.0.0.1:%1/").arg(m_served->port), language));
        // The page the browser's language asks for, live, and its counts
        // those of the API.
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate(QStringLiteral("document.getElementById('live').className")), QStringLiteral("on"), 10000);
        QCOMPARE(browser.evaluate(QStringLiteral("document.documentElement.lang")), language.left(2));
        const QJsonObject summary = get(m_served->port, "/api/summary").json();
        const int verified = summary.value(QLatin1String("total")).toObject().value(QLatin1String("verified")).toInt();
        QCOMPARE(browser.evaluate(QStringLiteral("document.getElementById('verified-today').textContent")), QString::number(verified));
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelectorAll('#stations tr[data-station]').length")), QStringLiteral("2"));
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelector('tr[data-station=\"line-1\"] .waiting').textContent")),
                 QStringLiteral("2"));
        if (language.startsWith(QLatin1String("zh")))
            QCOMPARE(browser.evaluate(QStringLiteral("document.querySelector('h1').textContent")), QStringLiteral("产线一览"));
        const QByteArray png = QByteArray::fromBase64(
            browser.call(QStringLiteral("Page.captureScreenshot"), { { "format", "png" } }).value(QLatin1String("data")).toString().toLatin1());
        QVERIFY(png.startsWith("\x89PNG"));
        QFile shot(QStringLiteral("%1/line-view-%2.png").arg(out, language.left(2)));
        QVERIFY(shot.open(QIODevice::WriteOnly));
        shot.write(png);
        shot.close();
        // A unit's final row reaches the record: the page shows it without
        // a reload.
        QVERIFY(m_station->write(unit("line-1", "verified", "SN-SEEN-" + language, language.startsWith(QLatin1String("zh")) ? 12 : 11, 0)));
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate(QStringLiteral("document.getElementById('verified-today').textContent")),
                                  QString::number(verified + 1), 5000);
    }
}

QTEST_GUILESS_MAIN(tst_Serve)
#include "tst_serve.moc"
