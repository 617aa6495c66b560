// The manifest and its events against the official schema package the
// program ships (resources/mdfe/schemas): what the writer signs passes the
// document's and the road modal's schemas, and what either refuses raises
// with the schema's message; an Id without its right check digit is never
// signed.
#include <gtest/gtest.h>

#include <functional>

#include "nfe/mdfe/mdfe_assinatura.h"
#include "nfe/mdfe/mdfe_escritor.h"
#include "nfe/mdfe/mensagens_mdfe.h"
#include "nfe/mdfe/tests/manifestos_exemplo.h"
#include "nfe/mdfe/validacao_mdfe.h"
#include "nfe/model/excecao_dfe.h"
#include "platform/dfe/dfe_ssl.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/sefaz_falsa/certificados_dfe.h"

namespace {
using namespace teste_mdfe;

QString EsquemasMdfe() { return PastaTeste::Fontes() + QStringLiteral("/resources/mdfe/schemas"); }

QString ErroValidacaoMdfe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EVAZaDFeException& e) {
    return e.Mensagem();
  }
  return {};
}

class ValidacaoMdfe : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(CertificadosTesteDfe().valido);
    ssl_.SetArquivoPFX(CertificadosTesteDfe().pfx);
    ssl_.SetSenha(CertificadosDfe::Senha());
  }
  QString Validar(const TMDFe& m) {
    return ErroValidacaoMdfe([&] { ValidarManifestoMdfe(ssl_, EsquemasMdfe(), GerarXmlAssinadoMdfe(m, ssl_)); });
  }
  QString ValidarEvento(const TEventoMDFe& e) {
    return ErroValidacaoMdfe([&] {
      ValidarEventoMdfe(ssl_, EsquemasMdfe(),
                        ssl_.Assinar(MensagemEventoMdfe(e, 2), QStringLiteral("eventoMDFe"), QStringLiteral("infEvento")));
    });
  }
  FusoDoEstadoMdfe fuso_;
  TDFeSSL ssl_;
};

TEST_F(ValidacaoMdfe, ManifestosDoEscritorPassam) {
  EXPECT_EQ(Validar(ManifestoMinimo()).toStdString(), "");
  EXPECT_EQ(Validar(ManifestoCompleto()).toStdString(), "");
}

// Each fault is one the writer lets through (it only sizes the fields) and
// the authority refuses; the message names the element.
TEST_F(ValidacaoMdfe, RecusasTrazemAMensagemDoSchema) {
  const struct {
    const char* nome;
    std::function<void(TMDFe&)> mudar;
    const char* inicio;
    const char* elemento;
  } casos[] = {
      {"placa fora do padrão", [](TMDFe& m) { m.rodo.veicTracao.placa = QStringLiteral("AB-1234"); },
       "Falha na validação do modal rodoviário do MDF-e:", "placa"},
      {"CNPJ do vale com letras", [](TMDFe& m) { m.rodo.valePed.front().CNPJForn = QStringLiteral("1122233300018X"); },
       "Falha na validação do modal rodoviário do MDF-e:", "CNPJForn"},
      {"UF de fim inexistente", [](TMDFe& m) { m.ide.UFFim = QStringLiteral("XX"); },
       "Falha na validação dos dados do MDF-e:", "UFFim"},
      {"nome do município de descarga curto", [](TMDFe& m) { m.infDoc.front().xMunDescarga = QStringLiteral("X"); },
       "Falha na validação dos dados do MDF-e:", "xMunDescarga"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TMDFe m = ManifestoCompleto();
    c.mudar(m);
    const QString erro = Validar(m);
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.inicio))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QString::fromUtf8(c.elemento))) << erro.toStdString();
  }
}

TEST_F(ValidacaoMdfe, EventosEDetalhes) {
  TEventoMDFe e;
  e.chMDFe = ChaveExemploMdfe();
  e.CNPJ = QStringLiteral("12345678000195");
  e.dhEvento = QDateTime(QDate(2024, 3, 12), QTime(14, 5, 0));
  e.nProt = QStringLiteral("941240000000001");
  e.xJust = QStringLiteral("Manifesto emitido com a placa errada");
  EXPECT_EQ(ValidarEvento(e).toStdString(), "");
  e.tpEvento = TEventoMDFe::Encerramento;
  e.dtEnc = QDate(2024, 3, 12);
  e.cUF = 42;
  e.cMun = 4209102;
  EXPECT_EQ(ValidarEvento(e).toStdString(), "");
  // The detail's own schema: a closing without its municipality.
  e.cMun = 0;
  const QString encerramento = ValidarEvento(e);
  EXPECT_TRUE(encerramento.startsWith(QStringLiteral("Falha na validação do detalhe do evento do MDF-e:")))
      << encerramento.toStdString();
  EXPECT_TRUE(encerramento.contains(QStringLiteral("cMun"))) << encerramento.toStdString();
  // A justification shorter than the 15 characters the schema asks.
  e = {};
  e.chMDFe = ChaveExemploMdfe();
  e.CNPJ = QStringLiteral("12345678000195");
  e.dhEvento = QDateTime(QDate(2024, 3, 12), QTime(14, 5, 0));
  e.nProt = QStringLiteral("941240000000001");
  e.xJust = QStringLiteral("curta");
  EXPECT_TRUE(ValidarEvento(e).contains(QStringLiteral("xJust")));
}

TEST(IdMdfe, SoMDFeEQuarentaEQuatroDigitosComODigitoCerto) {
  const QString certo = QStringLiteral("MDFe") + ChaveExemploMdfe();
  EXPECT_TRUE(IdMdfeValido(certo));
  const QString digitoErrado = certo.left(47) + QString::number((certo.right(1).toInt() + 1) % 10);
  for (const QString& id : {digitoErrado, certo.mid(4), QStringLiteral("NFe") + certo.mid(4), certo.left(47),
                            certo + u'0', QStringLiteral("MDFe") + certo.mid(4).replace(5, 1, u'A')})
    EXPECT_FALSE(IdMdfeValido(id)) << id.toStdString();
}

TEST_F(ValidacaoMdfe, IdComDigitoErradoNaoEAssinado) {
  TMDFe m = ManifestoMinimo();
  m.Id = m.Id.left(47) + QString::number((m.Id.right(1).toInt() + 1) % 10);
  TMDFeW w(m);
  EXPECT_FALSE(w.GerarXml());
  EXPECT_TRUE(w.Gerador.ListaDeAlertas.join(u'\n').contains(QStringLiteral("Chave de acesso inválida")));
  EXPECT_EQ(ErroValidacaoMdfe([&] { GerarXmlAssinadoMdfe(m, ssl_); }).toStdString(),
            ("Chave de acesso inválida: " + m.Id).toStdString());
}

}  // namespace
