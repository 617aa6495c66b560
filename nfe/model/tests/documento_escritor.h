#pragma once
// The item-less document the writer tests start from, and how they run the
// writer: the offsets of the states whatever the computer's zone, and alert
// lines without the tag path.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <utility>
#include <vector>

#include "nfe/model/fuso_horario.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/model/nfe_escritor.h"
#include "testsupport/pasta_teste.h"

namespace teste_escritor_nfe {

// Its key is 35190511222333000181550010000001231123456794.
inline TNFe DocumentoBase() {
  TNFe d;
  d.infNFe.SetVersao(4.00);
  TIde& ide = d.Ide;
  ide.cUF = 35;
  ide.cNF = 12345679;
  ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
  ide.indPag = TnfIndicadorPagamento::ipVista;
  ide.modelo = 55;
  ide.serie = 1;
  ide.nNF = 123;
  ide.dEmi = QDateTime(QDate(2019, 5, 10), QTime(14, 30));
  ide.tpNF = TnfTipoNFe::tnSaida;
  ide.idDest = TnfDestinoOperacao::doInterestadual;
  ide.cMunFG = 3550308;
  ide.tpImp = TnfTipoImpressao::tiRetrato;
  ide.tpEmis = TnfTipoEmissao::teNormal;
  ide.tpAmb = TnfTipoAmbiente::taProducao;
  ide.finNFe = TnfFinalidadeNFe::fnNormal;
  ide.indFinal = TnfConsumidorFinal::cfNao;
  ide.indPres = TnfPresencaComprador::pcPresencial;
  ide.procEmi = TnfProcessoEmissao::peAplicativoContribuinte;
  ide.verProc = QStringLiteral("NORVEL 1.0");

  TEmit& e = d.Emit;
  e.CNPJCPF = QStringLiteral("11.222.333/0001-81");
  e.xNome = QStringLiteral("EMPRESA TESTE LTDA");
  e.xFant = QStringLiteral("TESTE");
  e.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
  e.EnderEmit.nro = QStringLiteral("100");
  e.EnderEmit.xBairro = QStringLiteral("CENTRO");
  e.EnderEmit.cMun = 3550308;
  e.EnderEmit.xMun = QStringLiteral("SAO PAULO");
  e.EnderEmit.UF = QStringLiteral("SP");
  e.EnderEmit.CEP = 1001000;
  e.EnderEmit.fone = QStringLiteral("(11) 3333-4444");
  e.IE = QStringLiteral("111222333444");
  e.CRT = TnfCRT::crtRegimeNormal;

  TDest& r = d.Dest;
  r.CNPJCPF = QStringLiteral("11444777000161");
  r.xNome = QStringLiteral("CLIENTE TESTE SA");
  r.EnderDest.xLgr = QStringLiteral("AVENIDA BRASIL");
  r.EnderDest.nro = QStringLiteral("1500");
  r.EnderDest.xBairro = QStringLiteral("JARDIM");
  r.EnderDest.cMun = 3304557;
  r.EnderDest.xMun = QStringLiteral("RIO DE JANEIRO");
  r.EnderDest.UF = QStringLiteral("RJ");
  r.EnderDest.CEP = 20040002;
  r.indIEDest = TnfindIEDest::inNaoContribuinte;

  d.Total.ICMSTot.vProd = Decimal(100);
  d.Total.ICMSTot.vNF = Decimal(100);
  d.Transp.modFrete = TnfModalidadeFrete::mfSemFrete;
  TpagCollectionItem& p = d.pag.New();
  p.tPag = TnfFormaPagamento::fpDinheiro;
  p.vPag = Decimal(100);

  d.infRespTec.CNPJ = QStringLiteral("11444777000161");
  d.infRespTec.xContato = QStringLiteral("SUPORTE");
  d.infRespTec.email = QStringLiteral("suporte@exemplo.com.br");
  d.infRespTec.fone = QStringLiteral("1133334444");
  return d;
}

// The process-wide offset setting in the states' mode for the test's span.
class FusoDosEstados {
public:
  FusoDosEstados() {
    anterior_.Assign(PegarTimeZoneConf());
    PegarTimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
  }
  ~FusoDosEstados() { PegarTimeZoneConf().Assign(anterior_); }

private:
  TTimeZoneConf anterior_;
};

// One item of a T-shirt (4 × 25,00, ICMS 12% on 100,00) named `produto`.
inline void AdicionarItemCamiseta(TNFe& nfe, const QString& produto) {
  TDetCollectionItem& item = nfe.Det.New();
  TProd& p = item.Prod;
  p.nItem = 1;
  p.cProd = QStringLiteral("CAM-01");
  p.cEAN = p.cEANTrib = QStringLiteral("SEM GTIN");
  p.xProd = produto;
  p.NCM = QStringLiteral("61091000");
  p.SetCFOP(QStringLiteral("6102"));
  p.uCom = p.uTrib = QStringLiteral("UN");
  p.qCom = p.qTrib = Decimal(4);
  p.vUnCom = p.vUnTrib = 25;
  p.vProd = Decimal(100);
  TICMS& icms = item.Imposto.ICMS;
  icms.CST = TnfCSTIcms::cst00;
  icms.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao;
  icms.vBC = Decimal(100);
  icms.pICMS = Decimal(12);
  icms.vICMS = Decimal(12);
}

// Alert lines as "ID/TAG(description) - message".
inline void AlertasSemCaminho(TNFeW& w) {
  w.Gerador.Opcoes.FormatoAlerta = QStringLiteral("%ID%/%TAG%(%DESCRICAO%) - %MSG%");
}

inline QString LerDadoEscritor(const QString& nome) {
  QFile arquivo(PastaTeste::Fontes() + QStringLiteral("/nfe/model/tests/dados/") + nome);
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(arquivo.readAll());
}

// The authority's schema package as the independent oracle: xmllint's
// messages about the document (nfe_v4.00.xsd, or nfe_v3.10.xsd below 4.00),
// empty when it validates.
inline QString ConferirEsquemaNFe(const QString& xml, double versao) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("nfe.xml"));
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly)) return QStringLiteral("sem arquivo temporário");
  arquivo.write(xml.toUtf8());
  arquivo.close();
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"),
                {QStringLiteral("--noout"), QStringLiteral("--schema"),
                 PastaTeste::Fontes() + QStringLiteral("/resources/nfe/schemas/nfe_v%1.xsd")
                                            .arg(versao >= 4 ? QStringLiteral("4.00") : QStringLiteral("3.10")),
                 caminho});
  if (!xmllint.waitForFinished(60000)) return QStringLiteral("xmllint não terminou");
  if (xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0) return {};
  return QString::fromUtf8(xmllint.readAllStandardError());
}

// One edge of a group writer: a change to the base document (and to the
// writer), the fragments the text must and must not hold, how often a
// fragment occurs, and every alert raised, as "ID/TAG(description) -
// message".
struct CasoGrupoEscritor {
  const char* nome;
  std::function<void(TNFe&)> preparar;
  std::vector<const char*> contem;
  std::vector<const char*> naoContem = {};
  std::vector<const char*> alertas = {};
  std::vector<std::pair<const char*, int>> contagens = {};
  std::function<void(TNFeW&)> ajustarEscritor = nullptr;
};

inline QString TextoCasoEscritor(const char* texto) { return QString::fromUtf8(texto); }

inline void ConferirCasosEscritor(const std::vector<CasoGrupoEscritor>& casos) {
  FusoDosEstados fuso;
  for (const CasoGrupoEscritor& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFe nfe = DocumentoBase();
    c.preparar(nfe);
    TNFeW w(nfe);
    AlertasSemCaminho(w);
    if (c.ajustarEscritor) c.ajustarEscritor(w);
    const bool semAlertas = w.GerarXml();
    const QString& xml = w.Gerador.ArquivoFormatoXML;
    for (const char* f : c.contem) EXPECT_TRUE(xml.contains(TextoCasoEscritor(f))) << f << "\n" << xml.toStdString();
    for (const char* f : c.naoContem) EXPECT_FALSE(xml.contains(TextoCasoEscritor(f))) << f;
    for (const auto& [f, n] : c.contagens) EXPECT_EQ(xml.count(TextoCasoEscritor(f)), n) << f;
    QStringList esperados;
    for (const char* a : c.alertas) esperados.append(TextoCasoEscritor(a));
    EXPECT_EQ(w.Gerador.ListaDeAlertas.join(u'\n').toStdString(), esperados.join(u'\n').toStdString());
    EXPECT_EQ(semAlertas, esperados.isEmpty());
  }
}

}  // namespace teste_escritor_nfe
