// test-label: db
// The IBPT table \NcmNbs.txt: loaded when its version is new or the table
// is empty, goods codes dotted, services kept, the first line of a code
// kept, faulty lines reported, the products' NCM dotted, and a failure that
// keeps the old table.
#include <QFile>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "shell/tabelas_referencia.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
const char* const CabecalhoNcm = "codigo;ex;tipo;descricao;aliqnac;aliqimp;";

class CargaNcmTeste : public BancoTeste {
protected:
  void Arquivo(const QString& versao, const QByteArray& linhas) {
    QFile f(pasta_.Arquivo("NcmNbs.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(CabecalhoNcm + versao.toUtf8() + "\r\n" + linhas);
  }
  bool ArquivoExiste() { return QFile::exists(pasta_.Arquivo("NcmNbs.txt")); }
  void VersaoGravada(const QString& versao) {
    conexao->ExecSQL("insert into config (con, val) values ('VerTabInsBraPlaTri', $1)", {versao});
  }
  QString Versao() { return Texto("select val from config where con = 'VerTabInsBraPlaTri'"); }
  QString Linhas() {
    return Texto("select string_agg(rtrim(cod) || '|' || coalesce(rtrim(ex), '') || '|' || tab || '|' || "
                 "coalesce(des, '') || '|' || alinac || '|' || aliimp, ';' order by cod collate \"C\") from ncmnbs");
  }

  PastaTeste pasta_;
};

TEST_F(CargaNcmTeste, TabelaVaziaCarregaOArquivo) {
  Arquivo("24.1.A",
          "01012100;;0;Cavalos reprodutores;13.45;20.18\r\n"
          "01012900;01;0;Outros cavalos;13.45;20.18\r\n"
          "01012900;02;0;Repetido;1;2\r\n"
          "101011100;;1;Servi\xe7o de constru\xe7\xe3o;14.5;16.2\r\n"
          "0101210;;0;Sete caracteres;1;2\r\n"
          "\r\n"
          ";;0;Sem c\xf3""digo;1;2\r\n"
          "02011000;;;Sem tabela;1;2\r\n"
          "02011000;;0;Sem nacional;;2\r\n"
          "02011000;;0;Sem importa\xe7\xe3o;1;\r\n"
          "02011000;;0;Carne;1;2\r\n");
  const char* const faltas[] = {"O código de NCM/NBS não foi informado no arquivo.",
                                "O código de NCM/NBS não foi informado no arquivo.",
                                "O código da tabela não foi informado no arquivo.",
                                "A alíquota Nacional não foi informada no arquivo.",
                                "A alíquota de Importação não foi informada no arquivo."};
  DialogosRoteiro dialogos;
  for (const char* f : faltas) dialogos.EsperarMensagem(f, 1);
  ImportarNcmNbs();
  ASSERT_EQ(dialogos.Pedidos().size(), std::size(faltas));
  for (size_t i = 0; i < std::size(faltas); ++i) {
    EXPECT_EQ(dialogos.Pedidos()[i].titulo, "Erro na importação da tabela IBPT");
    EXPECT_EQ(dialogos.Pedidos()[i].texto, QString(faltas[i]) + " Entre em contato com o suporte da Zelkor.");
    EXPECT_EQ(dialogos.Pedidos()[i].figura, 1);
  }
  EXPECT_EQ(Linhas(),
            "0101.21.00||0|Cavalos reprodutores|13.45|20.18;"
            "0101.29.00|01|0|Outros cavalos|13.45|20.18;"
            "0101210||0|Sete caracteres|1|2;"
            "0201.10.00||0|Carne|1|2;"
            "101011100||1|Serviço de construção|14.5|16.2");
  EXPECT_EQ(Versao(), "24.1.A");
  EXPECT_FALSE(ArquivoExiste());
}

// The stored version skips the load only while the table has rows; the
// file goes in every case.
TEST_F(CargaNcmTeste, VersaoGravadaEConteudoDaTabela) {
  const struct {
    const char* gravada;
    bool tabelaCheia;
    const char* linhas;
  } casos[] = {{"24.1.A", true, "0101.21.00||0|Antiga|1|1"},
               {"24.1.A", false, "0101.21.00||0|Nova|2|3"},
               {"23.2.B", true, "0101.21.00||0|Nova|2|3"}};
  for (const auto& c : casos) {
    conexao->ExecSQL("delete from ncmnbs");
    conexao->ExecSQL("delete from config where con = 'VerTabInsBraPlaTri'");
    VersaoGravada(c.gravada);
    if (c.tabelaCheia) conexao->ExecSQL("insert into ncmnbs (cod, tab, des, alinac, aliimp) values ('0101.21.00', 0, 'Antiga', 1, 1)");
    const QString antes = Texto("select string_agg(xmin::text, ',') from ncmnbs");
    Arquivo("24.1.A", "01012100;;0;Nova;2;3\r\n");
    ImportarNcmNbs();
    EXPECT_EQ(Linhas(), c.linhas) << c.gravada << c.tabelaCheia;
    if (QString(c.linhas).contains("Antiga")) {
      EXPECT_EQ(Texto("select string_agg(xmin::text, ',') from ncmnbs"), antes);
    }
    EXPECT_EQ(Versao(), "24.1.A");
    EXPECT_FALSE(ArquivoExiste());
  }
}

TEST_F(CargaNcmTeste, NcmDosProdutosComOitoCaracteresGanhaPontos) {
  conexao->ExecSQL("drop table if exists mercador");   // a shape of its own in place of the shipped one
  conexao->ExecSQL("create table mercador (cod integer primary key, ncm character(10))");
  const struct {
    const char* ncm;
    const char* depois;
  } casos[] = {{"'01012100'", "0101.21.00"}, {"'0101210'", "0101210"}, {"'0101.21.00'", "0101.21.00"},
               {"'012345678'", "012345678"}, {"null", "-"}};
  int cod = 0;
  for (const auto& c : casos) conexao->ExecSQL(QString("insert into mercador (cod, ncm) values (%1, %2)").arg(++cod).arg(c.ncm));
  Arquivo("1", "01012100;;0;Cavalos;1;2\r\n");
  ImportarNcmNbs();
  cod = 0;
  for (const auto& c : casos)
    EXPECT_EQ(Texto(QString("select coalesce(rtrim(ncm), '-') from mercador where cod = %1").arg(++cod)), c.depois)
        << c.ncm;
}

TEST_F(CargaNcmTeste, InsercaoQueFalhaMantemATabelaAntiga) {
  conexao->ExecSQL("drop table if exists mercador");   // a shape of its own in place of the shipped one
  conexao->ExecSQL("create table mercador (cod integer primary key, ncm character(10))");
  conexao->ExecSQL("insert into mercador (cod, ncm) values (1, '01012100')");
  conexao->ExecSQL("insert into ncmnbs (cod, tab, des, alinac, aliimp) values ('0101.21.00', 0, 'Antiga', 1, 1)");
  VersaoGravada("1");
  Arquivo("2", "01012100;;0;Cavalos;1;2\r\n01012900;;0;Al\xedquota errada;treze;2\r\n");
  EXPECT_THROW(ImportarNcmNbs(), EDatabaseError);
  EXPECT_EQ(Linhas(), "0101.21.00||0|Antiga|1|1");
  EXPECT_EQ(Versao(), "1");
  EXPECT_EQ(Texto("select rtrim(ncm) from mercador where cod = 1"), "01012100");
  EXPECT_TRUE(ArquivoExiste());   // tried again at the next start
}

TEST_F(CargaNcmTeste, SemArquivoNemEnderecoNadaMuda) {
  ImportarNcmNbs();
  EXPECT_EQ(Contar("select count(*) from ncmnbs"), 0);
  EXPECT_FALSE(ArquivoExiste());
}
}  // namespace
