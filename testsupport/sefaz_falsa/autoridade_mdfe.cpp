#include "testsupport/sefaz_falsa/autoridade_mdfe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/sefaz_falsa.h"

namespace autoridade_mdfe {

namespace {
QString RaizRespostaMdfe(const char* nome) {
  return QStringLiteral("<%1 versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/mdfe\">").arg(QLatin1String(nome));
}
}  // namespace

QString SoapMdfe(const QString& mensagem) {
  return QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                        "<mdfeRetornoMsg xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/servico\">") +
         mensagem + QStringLiteral("</mdfeRetornoMsg></soap:Body></soap:Envelope>");
}

QString LoteRecebidoMdfe() {
  return SoapMdfe(RaizRespostaMdfe("retEnviMDFe") +
                  QStringLiteral("<tpAmb>2</tpAmb><cUF>41</cUF><verAplic>RS20260601</verAplic><cStat>103</cStat>"
                                 "<xMotivo>Arquivo recebido com sucesso</xMotivo><infRec><nRec>411000009876543</nRec>"
                                 "<dhRecbto>2026-06-15T10:00:30-03:00</dhRecbto><tMed>1</tMed></infRec></retEnviMDFe>"));
}

QString LoteRecusadoMdfe(int cStat, const QString& xMotivo) {
  return SoapMdfe(RaizRespostaMdfe("retEnviMDFe") +
                  QStringLiteral("<tpAmb>2</tpAmb><cUF>41</cUF><verAplic>RS20260601</verAplic><cStat>%1</cStat>"
                                 "<xMotivo>%2</xMotivo></retEnviMDFe>")
                      .arg(cStat)
                      .arg(xMotivo));
}

QString ReciboEmProcessamentoMdfe() {
  return SoapMdfe(RaizRespostaMdfe("retConsReciMDFe") +
                  QStringLiteral("<tpAmb>2</tpAmb><verAplic>RS20260601</verAplic><nRec>411000009876543</nRec>"
                                 "<cStat>105</cStat><xMotivo>Lote em processamento</xMotivo><cUF>41</cUF>"
                                 "</retConsReciMDFe>"));
}

QString ReciboProcessadoMdfe(int cStat, const QString& xMotivo) {
  return SoapMdfe(
      RaizRespostaMdfe("retConsReciMDFe") +
      QStringLiteral("<tpAmb>2</tpAmb><verAplic>RS20260601</verAplic><nRec>411000009876543</nRec><cStat>104</cStat>"
                     "<xMotivo>Lote processado</xMotivo><cUF>41</cUF><protMDFe versao=\"3.00\"><infProt "
                     "Id=\"MDFe941260000000001\"><tpAmb>2</tpAmb><verAplic>RS20260601</verAplic><chMDFe>{{chMDFe}}"
                     "</chMDFe><dhRecbto>2026-06-15T10:00:31-03:00</dhRecbto><nProt>941260000000001</nProt><digVal>"
                     "{{digValMDFe}}</digVal><cStat>%1</cStat><xMotivo>%2</xMotivo></infProt></protMDFe>"
                     "</retConsReciMDFe>")
          .arg(cStat)
          .arg(xMotivo));
}

QString ConsultaAutorizadaMdfe(const QString& chave, const QString& nProt) {
  return SoapMdfe(RaizRespostaMdfe("retConsSitMDFe") +
                  QStringLiteral("<tpAmb>2</tpAmb><verAplic>RS20260601</verAplic><cStat>100</cStat><xMotivo>"
                                 "Autorizado o uso do MDF-e</xMotivo><cUF>41</cUF><protMDFe versao=\"3.00\"><infProt>"
                                 "<tpAmb>2</tpAmb><verAplic>RS20260601</verAplic><chMDFe>%1</chMDFe><dhRecbto>"
                                 "2026-06-15T10:00:31-03:00</dhRecbto><nProt>%2</nProt><cStat>100</cStat><xMotivo>"
                                 "Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe></retConsSitMDFe>")
                      .arg(chave, nProt));
}

QString RetornoEventoMdfe(int cStat, const QString& xMotivo, int tpEvento, const QString& chave) {
  return SoapMdfe(RaizRespostaMdfe("retEventoMDFe") +
                  QStringLiteral("<infEvento Id=\"ID941260000000099\"><tpAmb>2</tpAmb><verAplic>RS20260601</verAplic>"
                                 "<cOrgao>41</cOrgao><cStat>%1</cStat><xMotivo>%2</xMotivo><chMDFe>%3</chMDFe>"
                                 "<tpEvento>%4</tpEvento><xEvento>Evento</xEvento><nSeqEvento>1</nSeqEvento>"
                                 "<dhRegEvento>2026-06-16T09:00:00-03:00</dhRegEvento><nProt>941260000000099</nProt>"
                                 "</infEvento></retEventoMDFe>")
                      .arg(cStat)
                      .arg(xMotivo, chave)
                      .arg(tpEvento));
}

QString MensagemDoPedidoMdfe(const QString& corpo) {
  const qsizetype de = corpo.indexOf(u'>', corpo.indexOf(QStringLiteral("<mdfeDadosMsg"))) + 1;
  return corpo.mid(de, corpo.indexOf(QStringLiteral("</mdfeDadosMsg>")) - de);
}

void GravarTabelaServicosMdfe(const QString& arquivo, const SefazFalsa& peer) {
  QFile t(arquivo);
  EXPECT_TRUE(t.open(QIODevice::WriteOnly));
  t.write((QStringLiteral("[MDFe_PR_H]\r\nMDFeRecepcao_3.00=") + peer.Url(QStringLiteral("/ws/MDFeRecepcao")) +
           QStringLiteral("\r\nMDFeRetRecepcao_3.00=") + peer.Url(QStringLiteral("/ws/MDFeRetRecepcao")) +
           QStringLiteral("\r\nMDFeConsulta_3.00=") + peer.Url(QStringLiteral("/ws/MDFeConsulta")) +
           QStringLiteral("\r\nMDFeRecepcaoEvento_3.00=") + peer.Url(QStringLiteral("/ws/MDFeRecepcaoEvento")) +
           QStringLiteral("\r\n"))
              .toUtf8());
}

QString ConsultaNaoConstaMdfe() {
  return SoapMdfe(RaizRespostaMdfe("retConsSitMDFe") +
                  QStringLiteral("<tpAmb>2</tpAmb><verAplic>RS20260601</verAplic><cStat>217</cStat><xMotivo>"
                                 "Rejeicao: MDF-e nao consta na base de dados da SEFAZ</xMotivo><cUF>41</cUF>"
                                 "</retConsSitMDFe>"));
}

void InstalarEsquemasMdfe(const QString& pastaPrograma) {
  const QString esquemas = pastaPrograma + QStringLiteral("/Nfe/Schemas");
  // The NF-e package may be there as a link to the sources: a folder of the
  // program's own takes its place, so that nothing is laid inside them.
  if (QFileInfo(esquemas).isSymLink()) QFile::remove(esquemas);
  EXPECT_TRUE(QDir().mkpath(esquemas));
  QFile::remove(esquemas + QStringLiteral("/MDFe"));
  EXPECT_TRUE(QFile::link(PastaTeste::Fontes() + QStringLiteral("/resources/mdfe/schemas"), esquemas + QStringLiteral("/MDFe")));
}

}  // namespace autoridade_mdfe
