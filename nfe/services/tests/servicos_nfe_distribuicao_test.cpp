// The DFe distribution through the component's operations: the national
// authority whatever the state, the query sent, each document named,
// listed and saved by the folder and date rules, and the keys of the
// answer kept out of the file names.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "foundation/relogio.h"
#include "nfe/services/dist_dfe_int.h"
#include "nfe/services/tests/apoio_distribuicao.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_perifericos.h"

namespace {
using namespace apoio_distribuicao;
using apoio_mensagens::LerDado;

const QString kDeclaracaoDistServ = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

class DistribuicaoDFeTeste : public apoio_perifericos::ComponentePerifericos {
protected:
  void SetUp() override {
    ComponentePerifericos::SetUp();
    TArquivosConfNFe& a = comp_.Configuracoes().Arquivos();
    a.Salvar = true;
    a.DownloadDFe.PathDownload = pasta_.Arquivo(QStringLiteral("dl"));
    a.SetSepararPorMes(true);
    a.EmissaoPathNFe = true;
  }
  TDistribuicaoDFe& dist() { return comp_.WebServices().DistribuicaoDFe(); }
  void Responder(const QString& ret) { respostas_ = QStringList{EnvelopeDist(ret)}; }
  QString Baixado(const QString& relativo) const { return pasta_.Arquivo(QStringLiteral("dl/") + relativo); }
  // Every file of the download folder, relative to the test's folder.
  QStringList Gravados() const {
    QStringList r;
    QDirIterator it(pasta_.Arquivo(QStringLiteral("dl")), QDir::Files, QDirIterator::Subdirectories);
    const QDir base(pasta_.Caminho());
    while (it.hasNext()) r << base.relativeFilePath(it.next());
    r.sort();
    return r;
  }
  static QString Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("sem o arquivo");
  }
};

TEST_F(DistribuicaoDFeTeste, TresDocumentosListadosSoOResumoGravado) {
  comp_.Configuracoes().Geral().FormaEmissao = TnfTipoEmissao::teSVCAN;  // still the national environment
  Responder(RetDist(138, QStringLiteral("Documento(s) localizado(s)"), TresDocumentos()));
  ASSERT_TRUE(comp_.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral(" 200 ")));
  EXPECT_EQ(urls_, QStringList{QStringLiteral("https://an/distribuicao")});
  EXPECT_EQ(estados_, (std::vector<TStatusVAZaNFe>{TStatusVAZaNFe::stDistDFeInt, TStatusVAZaNFe::stIdle}));
  EXPECT_EQ(acoes_.first(),
            QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe/nfeDistDFeInteresse"));
  const QString& envelope = envelopes_.first();
  EXPECT_FALSE(envelope.contains(QStringLiteral("Header")));
  EXPECT_TRUE(envelope.contains(
      QStringLiteral("<soap12:Body><nfeDistDFeInteresse xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                     "NFeDistribuicaoDFe\"><nfeDadosMsg><distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                     "versao=\"1.01\"><tpAmb>2</tpAmb><cUFAutor>35</cUFAutor><CNPJ>11222333000181</CNPJ><distNSU>"
                     "<ultNSU>000000000000200</ultNSU></distNSU></distDFeInt></nfeDadosMsg></nfeDistDFeInteresse>")))
      << envelope.toStdString();

  TDistribuicaoDFe& d = dist();
  const QString chave = ChaveDist();
  EXPECT_EQ(d.ListaArqs,
            (QStringList{chave + QStringLiteral("-resNFe.xml"),
                         QStringLiteral("110110") + chave + QStringLiteral("01-resEventoNFe.xml"),
                         QStringLiteral("110110") + chave + QStringLiteral("02-procEventoNFe.xml")}));
  EXPECT_EQ(d.NomeArq, d.ListaArqs.last());
  EXPECT_EQ(Gravados(), QStringList{QStringLiteral("dl/201905/") + chave + QStringLiteral("-resNFe.xml")});
  EXPECT_EQ(Conteudo(Baixado(QStringLiteral("201905/") + chave + QStringLiteral("-resNFe.xml"))),
            kDeclaracaoDistServ + LerDado(QStringLiteral("dist_res_nfe.xml")));
  EXPECT_EQ(d.retDistDFeInt().docZip.Count(), 3);
  EXPECT_EQ(d.Msg, QStringLiteral("Documento(s) localizado(s)"));
  EXPECT_TRUE(logs_.contains(QStringLiteral(
      "Versão Layout: 1.01 \r\nAmbiente: 2 \r\nVersão Aplicativo: 1.4.0 \r\nStatus Código: 138 \r\nStatus "
      "Descrição: Documento(s) localizado(s) \r\nResposta: 13/05/2019 10:00:00 \r\nÚltimo NSU: 000000000000203 \r\n"
      "Máximo NSU: 000000000000210 \r\n")));
}

TEST_F(DistribuicaoDFeTeste, EventosGravadosQuandoPedidos) {
  comp_.Configuracoes().Arquivos().SalvarEvento = true;
  Responder(RetDist(138, QStringLiteral("ok"), TresDocumentos()));
  ASSERT_TRUE(comp_.DistribuicaoDFePorNSU(35, QStringLiteral("11222333000181"), QStringLiteral("201")));
  EXPECT_TRUE(envelopes_.first().contains(QStringLiteral("<consNSU><NSU>000000000000201</NSU></consNSU>")));
  const QString chave = ChaveDist();
  EXPECT_EQ(Gravados(), (QStringList{QStringLiteral("dl/201905/110110") + chave + QStringLiteral("01-resEventoNFe.xml"),
                                     QStringLiteral("dl/201905/110110") + chave + QStringLiteral("02-procEventoNFe.xml"),
                                     QStringLiteral("dl/201905/") + chave + QStringLiteral("-resNFe.xml")}));
  const QString proc = Conteudo(Baixado(QStringLiteral("201905/110110") + chave + QStringLiteral("02-procEventoNFe.xml")));
  EXPECT_TRUE(proc.startsWith(kDeclaracaoDistServ + QStringLiteral("<procEventoNFe ")));
}

TEST_F(DistribuicaoDFeTeste, PorChaveODocumentoInteiro) {
  Responder(RetDist(138, QStringLiteral("ok"),
                    DocZip(QStringLiteral("9"), QStringLiteral("procNFe_v4.00.xsd"),
                           QStringLiteral("dist_nfe_proc_cancelada.xml"))));
  ASSERT_TRUE(comp_.DistribuicaoDFePorChaveNFe(0, QStringLiteral("11222333000181"), ChaveCanceladaDist() + u' '));
  EXPECT_TRUE(envelopes_.first().contains(QStringLiteral("<CNPJ>11222333000181</CNPJ><consChNFe><chNFe>") +
                                          ChaveCanceladaDist() + QStringLiteral("</chNFe></consChNFe>")));
  EXPECT_EQ(dist().ListaArqs, QStringList{ChaveCanceladaDist() + QStringLiteral("-nfe.xml")});
  EXPECT_EQ(Gravados(), QStringList{QStringLiteral("dl/201905/") + ChaveCanceladaDist() + QStringLiteral("-nfe.xml")});
  EXPECT_EQ(dist().retDistDFeInt().docZip.Items(0).resDFe.cSitDFe, TSituacaoDFe::snCancelado);
}

TEST_F(DistribuicaoDFeTeste, PastaPelaDataDeEmissaoOuDeHoje) {
  const QString ret = RetDist(138, QStringLiteral("ok"),
                              DocZip(QStringLiteral("9"), QStringLiteral("procNFe_v2.00.xsd"),
                                     QStringLiteral("dist_nfe_proc_antiga.xml")));
  const QString nome = ChaveCanceladaDist() + QStringLiteral("-nfe.xml");
  Responder(ret);
  ASSERT_TRUE(comp_.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("0")));
  EXPECT_TRUE(QFile::exists(Baixado(QStringLiteral("201003/") + nome)));  // dEmi of the older layout
  comp_.Configuracoes().Arquivos().EmissaoPathNFe = false;
  ASSERT_TRUE(comp_.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("0")));
  EXPECT_TRUE(QFile::exists(Baixado(Relogio::Agora().toString(QStringLiteral("yyyyMM/")) + nome)));
}

TEST_F(DistribuicaoDFeTeste, ChaveForjadaNaoViraNomeDeArquivo) {
  Responder(RetDist(138, QStringLiteral("ok"),
                    DocZip(QStringLiteral("1"), QStringLiteral("resNFe_v1.01.xsd"),
                           QStringLiteral("dist_res_nfe_chave_forjada.xml")) +
                        DocZip(QStringLiteral("2"), QStringLiteral("resCTe_v1.00.xsd"), QStringLiteral("dist_res_cte.xml"))));
  ASSERT_TRUE(comp_.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("0")));
  EXPECT_EQ(dist().ListaArqs, QStringList());
  EXPECT_EQ(Gravados(), QStringList());
  EXPECT_FALSE(QFile::exists(pasta_.Arquivo(QStringLiteral("x-resNFe.xml"))));
  // The document stays readable in the answer.
  ASSERT_EQ(dist().retDistDFeInt().docZip.Count(), 2);
  EXPECT_EQ(dist().retDistDFeInt().docZip.Items(0).resDFe.chDFe, QStringLiteral("../../x"));
}

TEST_F(DistribuicaoDFeTeste, NenhumDocumentoENenhumaRejeicao) {
  Responder(RetDist(137, QStringLiteral("Nenhum documento localizado"), {}));
  EXPECT_TRUE(comp_.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("210")));
  EXPECT_EQ(dist().ListaArqs, QStringList());
  EXPECT_EQ(dist().retDistDFeInt().docZip.Count(), 0);

  Responder(RetDist(589, QStringLiteral("Rejeição: NSU solicitado superior ao maior NSU"), {}));
  EXPECT_EQ(apoio_componente::Erro([&] {
              comp_.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("999"));
            }),
            QStringLiteral("Rejeição: NSU solicitado superior ao maior NSU"));
  tomarErros_ = true;
  EXPECT_FALSE(comp_.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("999")));
}

TEST_F(DistribuicaoDFeTeste, EsquemaDesconhecidoPeloCaminhoDeErro) {
  Responder(RetDist(138, QStringLiteral("ok"),
                    DocZip(QStringLiteral("1"), QStringLiteral("resNFe_v1.01.xsd"), QStringLiteral("dist_res_nfe.xml")) +
                        DocZip(QStringLiteral("2"), QStringLiteral("resGTVe_v1.00.xsd"), QStringLiteral("dist_res_nfe.xml"))));
  const QString erro = apoio_componente::Erro(
      [&] { comp_.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("0")); });
  EXPECT_TRUE(erro.startsWith(QStringLiteral("WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente "
                                             "novamente.\r\n")))
      << erro.toStdString();
  EXPECT_TRUE(erro.contains(QStringLiteral("\"schresGTVe\""))) << erro.toStdString();
  EXPECT_EQ(Gravados(), QStringList());
  EXPECT_EQ(comp_.Status(), TStatusVAZaNFe::stIdle);
}

}  // namespace
