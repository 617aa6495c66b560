#pragma once
// The distribution answers of the tests: each document packed by Python's
// gzip and base64 (an implementation other than ours), inside a
// retDistDFeInt and, for the services, its SOAP envelope.
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "nfe/services/tests/apoio_mensagens.h"
#include "testsupport/pasta_teste.h"

namespace apoio_distribuicao {

// The fixture documents the tests put in docZip, packed in one run of
// Python (its start is the slow part) and kept for the test program.
inline QString PacoteDoDado(const QString& arquivo) {
  static QHash<QString, QString> pacotes;
  if (pacotes.isEmpty()) {
    const QStringList nomes = {QStringLiteral("dist_res_nfe.xml"),          QStringLiteral("dist_res_evento_cce.xml"),
                               QStringLiteral("proc_evento_cce.xml"),       QStringLiteral("dist_nfe_proc_cancelada.xml"),
                               QStringLiteral("dist_nfe_proc_antiga.xml"),  QStringLiteral("dist_res_nfe_chave_forjada.xml"),
                               QStringLiteral("dist_res_cte.xml")};
    QStringList argumentos = {QStringLiteral("-c"),
                              QStringLiteral("import base64,gzip,sys\n"
                                             "for n in sys.argv[1:]:\n"
                                             "  print(base64.b64encode(gzip.compress(open(n,'rb').read().strip())).decode())")};
    for (const QString& nome : nomes)
      argumentos << PastaTeste::Fontes() + QStringLiteral("/nfe/services/tests/dados/") + nome;
    QProcess p;
    p.start(QStringLiteral("python3"), argumentos);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return QStringLiteral("python3 falhou");
    const QStringList linhas = QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < nomes.size() && i < linhas.size(); ++i) pacotes.insert(nomes[i], linhas[i]);
  }
  return pacotes.value(arquivo, QStringLiteral("sem pacote para ") + arquivo);
}

// One docZip holding the fixture file arquivo.
inline QString DocZip(const QString& nsu, const QString& schema, const QString& arquivo) {
  return QStringLiteral("<docZip NSU=\"") + nsu + QStringLiteral("\" schema=\"") + schema + QStringLiteral("\">") +
         PacoteDoDado(arquivo) + QStringLiteral("</docZip>");
}

inline QString RetDist(int cStat, const QString& xMotivo, const QString& docs) {
  return QStringLiteral("<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2</tpAmb>"
                        "<verAplic>1.4.0</verAplic><cStat>") +
         QString::number(cStat) + QStringLiteral("</cStat><xMotivo>") + xMotivo +
         QStringLiteral("</xMotivo><dhResp>2019-05-13T10:00:00-03:00</dhResp><ultNSU>000000000000203</ultNSU>"
                        "<maxNSU>000000000000210</maxNSU>") +
         (docs.isEmpty() ? QString() : QStringLiteral("<loteDistDFeInt>") + docs + QStringLiteral("</loteDistDFeInt>")) +
         QStringLiteral("</retDistDFeInt>");
}

inline QString EnvelopeDist(const QString& ret) {
  return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                        "<nfeDistDFeInteresseResponse xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                        "NFeDistribuicaoDFe\"><nfeDistDFeInteresseResult>") +
         ret + QStringLiteral("</nfeDistDFeInteresseResult></nfeDistDFeInteresseResponse></soap:Body></soap:Envelope>");
}

// A resNFe, a CC-e summary (sequence 1) and a processed CC-e.
inline QString TresDocumentos() {
  return DocZip(QStringLiteral("000000000000201"), QStringLiteral("resNFe_v1.01.xsd"),
                QStringLiteral("dist_res_nfe.xml")) +
         DocZip(QStringLiteral("000000000000202"), QStringLiteral("resEvento_v1.01.xsd"),
                QStringLiteral("dist_res_evento_cce.xml")) +
         DocZip(QStringLiteral("000000000000203"), QStringLiteral("procEventoNFe_v1.00.xsd"),
                QStringLiteral("proc_evento_cce.xml"));
}

inline QString ChaveDist() { return QStringLiteral("35190511222333000181550010000000011000000013"); }
inline QString ChaveCanceladaDist() { return QStringLiteral("35190511222333000181550010000000021000000028"); }

}  // namespace apoio_distribuicao
