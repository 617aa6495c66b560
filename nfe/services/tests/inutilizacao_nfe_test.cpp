// The voiding of a range of numbers through the service set, the authority
// scripted in-process: the justification and model refused before any
// call, the signed request against the schema package and xmlsec1, the
// processed voiding document in the voiding folder, and a range already
// voided.
#include <gtest/gtest.h>

#include <QDirIterator>

#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/rotinas_xml.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/tests/apoio_componente.h"
#include "nfe/services/tests/apoio_mensagens.h"
#include "nfe/services/tests/apoio_servicos.h"
#include "nfe/services/webservices_nfe.h"

namespace {

const char* const kTabelaInutilizacao =
    "[NFe_SP_H]\r\n"
    "NfeInutilizacao_4.00=https://sp.teste/ws/inutilizacao4\r\n";

class InutilizacaoNFeTeste : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CertificadosTesteDfe().valido);
    Relogio::DefinirAgora([] { return QDateTime(QDate(2019, 5, 10), QTime(10, 0)); });
    apoio_servicos::PrepararComponenteServicos(comp_, pasta_, kTabelaInutilizacao);
    TConfiguracoesNFe& c = comp_.Configuracoes();
    c.Arquivos().SepararPorCNPJ = true;
    c.Arquivos().PathInu = pasta_.Arquivo(QStringLiteral("Inu"));
  }
  void TearDown() override { Relogio::DefinirAgora({}); }
  void Responder(int cStat, const QString& xMotivo) {
    QString texto = RemoverDeclaracaoXml(apoio_mensagens::LerDado(QStringLiteral("ret_inut_nfe.xml")));
    texto.replace(QStringLiteral("<cStat>102</cStat><xMotivo>Inutilizacao de numero homologado</xMotivo>"),
                  QStringLiteral("<cStat>%1</cStat><xMotivo>%2</xMotivo>").arg(QString::number(cStat), xMotivo));
    sefaz_.respostas = {apoio_servicos::EnvelopeResposta(QStringLiteral("nfeResultMsg"), texto)};
  }
  void Inutilizar(int modelo = 55) {
    comp_.WebServices().Inutiliza(QStringLiteral("11.222.333/0001-81"), QStringLiteral("  Numeração pulada por erro  "),
                                  2019, modelo, 1, 10, 12);
  }
  QStringList ArquivosEm(const QString& pasta) {
    QStringList todos;
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) todos << it.next().mid(pasta.size() + 1);
    todos.sort();
    return todos;
  }

  PastaTeste pasta_;
  TVAZaNFe comp_;
  apoio_servicos::AutoridadeRoteirizada sefaz_{comp_};
};

TEST_F(InutilizacaoNFeTeste, JustificativaAparadaComQuinzeCaracteres) {
  TNFeInutilizacao& inut = comp_.WebServices().Inutilizacao();
  const QString curta = QStringLiteral("A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve "
                                       "ter no minimo 15 caracteres");
  EXPECT_EQ(apoio_componente::Erro([&] { inut.SetJustificativa(QStringLiteral("  catorze letras ")); }), curta);
  EXPECT_EQ(apoio_componente::Erro([&] { inut.SetJustificativa(QStringLiteral(" quinze  letras! ")); }),
            QStringLiteral("(nada levantado)"));
  EXPECT_EQ(inut.Justificativa(), QStringLiteral("quinze  letras!"));
  EXPECT_EQ(apoio_componente::Erro([&] { inut.SetJustificativa(QStringLiteral("   ")); }),
            QStringLiteral("Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica"));
}

TEST_F(InutilizacaoNFeTeste, ModeloInvalido) {
  EXPECT_EQ(apoio_componente::Erro([&] { Inutilizar(57); }), QStringLiteral("Modelo Inválido: 57"));
  EXPECT_TRUE(sefaz_.postagens.empty());
}

TEST_F(InutilizacaoNFeTeste, HomologadaGuardaOProcessoNaPastaDeInutilizacao) {
  Responder(102, QStringLiteral("Inutilizacao de numero homologado"));
  Inutilizar();
  const TNFeInutilizacao& inut = comp_.WebServices().Inutilizacao();
  EXPECT_EQ(inut.cStat, 102);
  EXPECT_EQ(inut.Protocolo, QStringLiteral("135190000000020"));
  EXPECT_EQ(inut.Justificativa(), QStringLiteral("Numeração pulada por erro"));
  ASSERT_EQ(sefaz_.postagens.size(), 1u);
  EXPECT_EQ(sefaz_.postagens[0].acao,
            QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeInutilizacao4/nfeInutilizacaoNF"));
  const QString pedido = apoio_servicos::MensagemDoEnvelope(sefaz_.postagens[0].envelope);
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(pedido, QStringLiteral("inutNFe_v4.00.xsd")), QString());
  QString saida;
  EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(pedido, QStringLiteral("infInut"), saida)) << saida.toStdString();

  const QString digitos = inut.ID.mid(2);
  EXPECT_EQ(inut.ID, QStringLiteral("ID35191122233300018155001000000010000000012"));
  const QString pastaInu = pasta_.Arquivo(QStringLiteral("Inu"));
  EXPECT_TRUE(inut.NomeArquivo.startsWith(pastaInu + u'/'));
  EXPECT_TRUE(inut.NomeArquivo.endsWith(u'/' + digitos + QStringLiteral("-procInutNFe.xml")))
      << inut.NomeArquivo.toStdString();
  const QString proc = apoio_servicos::LerArquivoServicos(inut.NomeArquivo);
  EXPECT_EQ(proc, inut.XML_ProcInutNFe);
  EXPECT_TRUE(proc.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe versao=\"4.00\" "
                                             "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><inutNFe")));
  EXPECT_EQ(apoio_mensagens::ConferirEsquema(proc, QStringLiteral("procInutNFe_v4.00.xsd")), QString());
  EXPECT_TRUE(apoio_servicos::Xmlsec1AceitaServicos(proc, QStringLiteral("infInut"), saida)) << saida.toStdString();
  // The request and the answer are kept beside it.
  const QStringList arquivos = ArquivosEm(pastaInu);
  EXPECT_EQ(arquivos.filter(digitos + QStringLiteral("-ped-inu.xml")).size(), 1) << arquivos.join(u' ').toStdString();
  EXPECT_EQ(arquivos.filter(digitos + QStringLiteral("-inu.xml")).size(), 1);
  EXPECT_EQ(arquivos.filter(QStringLiteral("11222333000181")).size(), 3);  // the CNPJ's folder
}

TEST_F(InutilizacaoNFeTeste, JaInutilizadaGuardadaMasFalsa) {
  Responder(563, QStringLiteral("Rejeição: Já existe pedido de Inutilização com a mesma faixa de inutilização"));
  EXPECT_EQ(apoio_componente::Erro([&] { Inutilizar(); }),
            QStringLiteral("Rejeição: Já existe pedido de Inutilização com a mesma faixa de inutilização"));
  const TNFeInutilizacao& inut = comp_.WebServices().Inutilizacao();
  EXPECT_FALSE(inut.XML_ProcInutNFe.isEmpty());
  EXPECT_EQ(apoio_servicos::LerArquivoServicos(inut.NomeArquivo), inut.XML_ProcInutNFe);
}

}  // namespace
