// Contract templates: fields joined, cleaned of formatting and merged.
#include "foundation/arquivos/contrato.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/internet/cep.h"
#include "testsupport/dialogos_roteiro.h"

TEST(Contrato, MesclarPreencheCamposEOsQueFaltamFicamVazios) {
  QStringList campos;
  AdicionarCampoContrato("nome", "ANA", campos);
  EXPECT_EQ(campos, QStringList{"NOME=ANA"});
  QStringList memo{"Sr(a). <<nome>>", "CPF: <<CPF>>.", "<<NOME>> e <<Nome>>"};
  EXPECT_TRUE(MesclarContrato(campos, memo));
  EXPECT_EQ(memo, (QStringList{"Sr(a). ANA", "CPF: .", "ANA e ANA"}));
  EXPECT_EQ(ValorCampoContrato("Nome", campos), "ANA");
  EXPECT_EQ(SubstituirCampoContrato("NOME", "BIA", "<<NOME>>/<<NOME>>"), "BIA/BIA");
}

TEST(Contrato, MesclarParaNoCampoSemFimEGuardaOJaFeito) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem(" tem um campo que nao consegue imprimir", 1);
  const QStringList campos{"NOME=ANA"};
  QStringList memo{"<<NOME>>", "Sr. <<NOME", "<<NOME>>"};
  EXPECT_FALSE(MesclarContrato(campos, memo));
  EXPECT_EQ(memo, (QStringList{"ANA", "Sr. <<NOME", "<<NOME>>"}));
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Erro ao gerar contrato");
}

TEST(Contrato, MesclarNaoRepeteUmValorQueTrazMarcador) {
  QStringList memo{"<<A>>"};
  EXPECT_TRUE(MesclarContrato({"A=<<A>>"}, memo));
  EXPECT_EQ(memo, QStringList{"<<A>>"});
}

TEST(Contrato, PrepararModeloJuntaMarcadorQueAtravessaOBloco) {
  QTemporaryDir pasta;
  // The marker opens before byte 250 and its CR LF lies on both sides of it.
  QByteArray texto(245, 'a');
  texto += "<<NO\r\nME>> fora\r\nlinha";
  ASSERT_EQ(texto.indexOf('\r'), 249);
  QFile origem(pasta.filePath("modelo.rtf"));
  ASSERT_TRUE(origem.open(QIODevice::WriteOnly));
  origem.write(texto);
  origem.close();
  PrepararModeloTexto(pasta.filePath("modelo.rtf"), pasta.filePath("pronto.rtf"));
  QFile pronto(pasta.filePath("pronto.rtf"));
  ASSERT_TRUE(pronto.open(QIODevice::ReadOnly));
  QByteArray esperado(245, 'a');
  esperado += "<<NO@@ME>> fora\r\nlinha";
  EXPECT_EQ(pronto.readAll(), esperado);
}

TEST(Contrato, LimparFormatacaoDeUmModeloFormatado) {
  QStringList memo{
      "Contratante: <<\\b nome do\\b0 cliente>>, CPF <<cpf>>.",
      "Endereço: <<ende@@reco>> e <<cida",
      "de>> resto da linha",
      "Valor: <<}{\\rtlch valor>>",
  };
  LimparFormatacaoCampos(memo);
  EXPECT_EQ(memo, (QStringList{"Contratante: <<nome_do_cliente>>, CPF <<cpf>>.",
                               "Endereço: <<endereco>> e <<cidade>>", " resto da linha", "Valor: <<valor>>"}));
}

TEST(LerTagXml, TextoEntreAsMarcas) {
  const QString xml = "<webservicecep><uf>SP</uf><cidade> São Paulo </cidade><vazio></vazio></webservicecep>";
  EXPECT_EQ(LerTagXml("cidade", xml), "São Paulo");
  EXPECT_EQ(LerTagXml("vazio", xml), "");
  EXPECT_EQ(LerTagXml("bairro", xml), "");
}
