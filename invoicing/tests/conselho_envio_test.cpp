// test-label: unit
// The advice for the component's errors: each key to its answer, box or
// held, first key found wins, accented letters left as they are, the EAN
// and the item taken from the error text, and the certificate repair.
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/nfe/conselho_envio.h"

namespace {

ContextoConselho ContextoTesteConselho() {
  return {QStringLiteral(" Centro "),
          QStringLiteral(" Rua XV "),
          QStringLiteral(" 4133 "),
          {{"Meia", "61159500"}, {"Cinto", "42033000"}, {"Bota", "64039190"}},
          QStringLiteral("http://consulta.exemplo")};
}

struct CasoConselho {
  const char* erro;
  Conselho::Forma forma;
  const char* comeco;   // the answer starts with it
};

TEST(ConselhoEnvio, TabelaDeEnvio) {
  using F = Conselho::Forma;
  const CasoConselho casos[] = {
      {"Rejeicao: IE do destinatário nao cadastrada", F::Guardado,
       "A Inscrição Estadual do destinatário está incorreta.||"},
      {"Rejeicao: Uso Denegada", F::Guardado, "Nota Fiscal está Denegada.|Alguns Motivos"},
      {"Servico Paralisado Momentaneamente", F::Guardado, "O serviço da Receita Estadual está fora do ar"},
      {"Servico INATIVO", F::Guardado, "O serviço da Receita Estadual está fora do ar"},
      {"Erro 12007 na conexao", F::Guardado, "O sistema não conseguiu acessar o servidor da Receita"},
      {"Failed to connect to 127.0.0.1 port 9: Connection refused", F::Guardado,
       "O sistema não conseguiu acessar o servidor da Receita"},
      {"Could not resolve host: sefaz.invalida", F::Guardado, "O sistema não conseguiu acessar o servidor da Receita"},
      {"Timeout - Não foi possível obter a resposta do servidor", F::Guardado,
       "A Receita Estadual não conseguiu responder a solicitação"},
      {"erro 12002", F::Guardado, "A Receita Estadual não conseguiu responder a solicitação"},
      {"Rejeicao: CFOP de operação interestadual e idDest difere de 2", F::Guardado,
       "O CFOP informado é de operação entre Estados diferentes"},
      {"Rejeicao: CFOP de operação interna e idDest difere de 1", F::Guardado,
       "O CFOP informado é de operação no mesmo Estado"},
      {"Erro no Bairro e no fone", F::Caixa, "O Bairro Centro do destinatário é inválido. Verifique o Bairro."},
      {"xLgr: xLog invalido", F::Caixa, "O endereço Rua XV do destinatário está incorreto.|"},
      {"fone com 30 digitos", F::Caixa, "O Telefone 4133 do destinatário é inválido.|"},
      {"<prod> Id:I08/CFOP(CFOP) - Nenhum valor informado", F::Caixa, "Existe item da nota fiscal sem CFOP"},
      {"element vICMSDeson not expected", F::Caixa, "O valor de ICMS é inesperado."},
      {"value '5999' violates enumeration constraint of '1101 1102 1111 1113 ...'", F::Caixa,
       "O CFOP é inválido."},
      {"o tempo limite da operação foi atingido", F::Caixa, "O tempo de acesso ao servidor da receita foi atingido"},
      {"Rejeicao: duplicidade de NF-e", F::Guardado, "Rejeicao: duplicidade de NF-e"},
  };
  for (const auto& c : casos) {
    const Conselho r = ConselhoEnvio(QString::fromUtf8(c.erro), ContextoTesteConselho());
    EXPECT_EQ(r.forma, c.forma) << c.erro;
    EXPECT_TRUE(r.texto.startsWith(QString::fromUtf8(c.comeco))) << c.erro << " -> " << r.texto.toStdString();
    EXPECT_FALSE(r.reparoCertificado) << c.erro;
  }
}

TEST(ConselhoEnvio, AcentosNaoViramMaiusculas) {
  // "OPERAÇÃO" written in capitals does not hold the key's "çã".
  const Conselho r =
      ConselhoEnvio(QStringLiteral("CFOP DE OPERAÇÃO INTERNA E IDDEST DIFERE DE 1"), ContextoTesteConselho());
  EXPECT_EQ(r.texto, QStringLiteral("CFOP DE OPERAÇÃO INTERNA E IDDEST DIFERE DE 1"));
  EXPECT_EQ(MaiusculasConselho(QStringLiteral("operação é")), QStringLiteral("OPERAçãO é"));
}

TEST(ConselhoEnvio, DenegadaTerminaNoSiteDeConsulta) {
  const Conselho r = ConselhoEnvio(QStringLiteral("Uso Denegado: nota denegada"), ContextoTesteConselho());
  EXPECT_TRUE(r.texto.endsWith(QStringLiteral("-Consulte o CNPJ no site http://consulta.exemplo")));
}

TEST(ConselhoEnvio, BaseDeCalculoMostraOTrechoDoErro) {
  const Conselho r = ConselhoEnvio(
      QStringLiteral("Rejeicao: Total da BC ICMS difere do somatorio dos itens (vBC informado: 10,00 calculado: 9,00)"),
      ContextoTesteConselho());
  EXPECT_TRUE(r.texto.endsWith(QStringLiteral("Alicota incorreta.||(VBC INFORMADO: 10,00 CALCULADO: 9,00)")));
}

TEST(ConselhoEnvio, NcmInexistenteNomeiaOItem) {
  const Conselho terceiro =
      ConselhoEnvio(QStringLiteral("Rejeicao: NCM inexistente [nItem:3]"), ContextoTesteConselho());
  EXPECT_EQ(terceiro.texto, QStringLiteral("A Mercadoria Bota Está com o ncm Incorreto (64039190). Favor Corrigir."));
  // An item number outside the note shows the authority's own text.
  const Conselho fora = ConselhoEnvio(QStringLiteral("NCM inexistente [nItem:9]"), ContextoTesteConselho());
  EXPECT_EQ(fora.texto, QStringLiteral("NCM INEXISTENTE [NITEM:9]"));
}

TEST(ConselhoEnvio, CeanTiraOCodigoDoTexto) {
  // After the first apostrophe, up to two characters before "VIOLATES".
  const Conselho r =
      ConselhoGeracao(QStringLiteral("Element cEAN: the value '7891234' violates pattern"), ContextoTesteConselho());
  EXPECT_EQ(r.forma, Conselho::Forma::Caixa);
  EXPECT_TRUE(r.texto.contains(QStringLiteral("||O EAN informado foi 7891234 que não satisfaz as regras de validação.")))
      << r.texto.toStdString();
  const Conselho semAspas = ConselhoEnvio(QStringLiteral("cEAN invalido"), ContextoTesteConselho());
  EXPECT_EQ(semAspas.forma, Conselho::Forma::Caixa);
  EXPECT_TRUE(semAspas.texto.contains(QStringLiteral("O EAN informado foi  que")));
}

TEST(ConselhoEnvio, CriptoPedeReparoEMantemOTexto) {
  const Conselho geracao = ConselhoGeracao(QStringLiteral("Erro de Crypto 24"), ContextoTesteConselho());
  EXPECT_TRUE(geracao.reparoCertificado);
  EXPECT_EQ(geracao.forma, Conselho::Forma::Caixa);
  EXPECT_EQ(geracao.texto, QStringLiteral("Erro de Crypto 24"));
  const Conselho comBairro = ConselhoGeracao(QStringLiteral("crypto; bairro"), ContextoTesteConselho());
  EXPECT_TRUE(comBairro.reparoCertificado);
  EXPECT_TRUE(comBairro.texto.startsWith(QStringLiteral("O Bairro Centro")));
  const Conselho envio = ConselhoEnvio(QStringLiteral("Erro de Crypto 24; fone"), ContextoTesteConselho());
  EXPECT_TRUE(envio.reparoCertificado);
  EXPECT_EQ(envio.forma, Conselho::Forma::Nenhum);
}

TEST(ConselhoEnvio, GeracaoSemChaveMostraOTexto) {
  const Conselho r = ConselhoGeracao(QStringLiteral("Falha qualquer"), ContextoTesteConselho());
  EXPECT_EQ(r.forma, Conselho::Forma::Caixa);
  EXPECT_EQ(r.texto, QStringLiteral("Falha qualquer"));
}

}  // namespace
