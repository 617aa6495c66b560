// test-label: db
// The city list \CIDADE.txt: lines matched by IBGE code or by name and
// state, faulty lines reported one by one, refused rows skipped, and the
// clean-up of the cities without an IBGE code.
#include <QFile>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/transacao.h"
#include "shell/tabelas_referencia.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
class CargaCidadesTeste : public BancoTeste {
protected:
  void Arquivo(const QByteArray& conteudo) {
    QFile f(pasta_.Arquivo("CIDADE.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }
  QString Cidades() {
    return Texto("select string_agg(rtrim(cid) || '|' || rtrim(uf) || '|' || coalesce(codibg::text, '-') || '|' || "
                 "coalesce(codpai::text, '-'), ';' order by cod) from cidade");
  }

  PastaTeste pasta_;
};

TEST_F(CargaCidadesTeste, BrasileirasPeloIbgeEstrangeirasPeloNomeEUf) {
  conexao->ExecSQL("insert into cidade (cid, uf, codibg, codpai) values ('Sampa', 'SP', 3550308, 1058), "
                   "('Buenos Aires', 'EX', 9999999, 639), ('Assunção', 'EX', 9999999, 5860)");
  // Written on a workstation: Windows-1252, CR LF, blank lines, no final
  // line break.
  Arquivo("S\xe3o Paulo|SP|3550308|1058\r\n"
          "\r\n   \r\n"
          "Campinas|SP|3509502|1058\r\n"
          "Buenos Aires|EX|9999999|639\r\n"
          "Asuncion|EX|9999999|5860\r\n"
          "Montevideo|EX|9999999|8451");
  ImportarCidades();
  EXPECT_EQ(Cidades(),
            "São Paulo|SP|3550308|1058;Buenos Aires|EX|9999999|639;Assunção|EX|9999999|5860;"
            "Campinas|SP|3509502|1058;Asuncion|EX|9999999|5860;Montevideo|EX|9999999|8451");
  EXPECT_FALSE(QFile::exists(pasta_.Arquivo("CIDADE.txt")));
}

TEST_F(CargaCidadesTeste, CadaLinhaIncompletaAvisaOPrimeiroItemQueFalta) {
  Arquivo("|SP|3550308|1058\n"
          "S\xe3o Paulo||3550308|1058\n"
          "S\xe3o Paulo|SP||1058\n"
          "S\xe3o Paulo|SP|3550308\n"
          "S\xe3o Paulo|||\n"
          "Campinas|SP|3509502|1058\n");
  const char* const faltas[] = {"O nome da cidade não foi informado no arquivo.",
                                "O estado(UF) da cidade não foi informado no arquivo.",
                                "O código do IBGE da cidade não foi informado no arquivo.",
                                "O código do país da cidade não foi informado no arquivo.",
                                "O estado(UF) da cidade não foi informado no arquivo."};
  DialogosRoteiro dialogos;
  for (const char* f : faltas) dialogos.EsperarMensagem(f, 1);
  ImportarCidades();
  ASSERT_EQ(dialogos.Pedidos().size(), std::size(faltas));
  for (size_t i = 0; i < std::size(faltas); ++i) {
    const DialogosRoteiro::Pedido& p = dialogos.Pedidos()[i];
    EXPECT_EQ(p.titulo, "Erro na importação de novas cidades");
    EXPECT_EQ(p.texto, QString(faltas[i]) + " Entre em contato com o suporte da Zelkor.");
    EXPECT_EQ(p.figura, 1);
    EXPECT_EQ(p.botoes, 1);
  }
  EXPECT_EQ(Cidades(), "Campinas|SP|3509502|1058");
}

// A row the server refuses is skipped without a word, alone or inside a
// transaction of the caller, and the lines after it still load.
TEST_F(CargaCidadesTeste, LinhaRecusadaEPuladaEAsOutrasEntram) {
  for (const bool emTransacao : {false, true}) {
    conexao->ExecSQL("delete from cidade");
    Arquivo("Nenhures|SP|sem-codigo|1058\nCampinas|SP|3509502|1058\n");
    if (emTransacao) {
      TransacaoGuarda transacao;
      ImportarCidades();
      transacao.Confirmar();
    } else {
      ImportarCidades();
    }
    EXPECT_EQ(Cidades(), "Campinas|SP|3509502|1058") << emTransacao;
  }
}

TEST_F(CargaCidadesTeste, SemIbgeSaiSoQuandoNenhumClienteAUsa) {
  conexao->ExecSQL("create table if not exists cliente (cod serial primary key, codcid integer, ativo integer)");
  const struct {
    const char* cidade;
    const char* codIbg;
    int clientes;
    const char* ativo;
    bool fica;
  } casos[] = {{"Sem uso", "null", 0, "1", false},
               {"Um cliente", "null", 1, "1", true},
               {"Um cliente inativo", "null", 1, "0", true},
               {"Quinze clientes", "null", 15, "null", true},
               {"Com IBGE sem uso", "3509502", 0, "1", true}};
  for (const auto& c : casos) {
    const int cod = Contar(QString("insert into cidade (cid, uf, codibg, codpai) values ('%1', 'SP', %2, 1058) "
                                   "returning cod")
                               .arg(c.cidade, c.codIbg));
    for (int i = 0; i < c.clientes; ++i)
      conexao->ExecSQL(QString("insert into cliente (codcid, ativo) values (%1, %2)").arg(cod).arg(c.ativo));
  }
  Arquivo("\r\n");
  ImportarCidades();
  for (const auto& c : casos)
    EXPECT_EQ(Contar(QString("select count(*) from cidade where cid = '%1'").arg(c.cidade)), c.fica ? 1 : 0)
        << c.cidade;
}

TEST_F(CargaCidadesTeste, SemArquivoNadaMuda) {
  conexao->ExecSQL("insert into cidade (cid, uf) values ('Sem IBGE', 'SP')");
  ImportarCidades();
  EXPECT_EQ(Cidades(), "Sem IBGE|SP|-|-");
}
}  // namespace
