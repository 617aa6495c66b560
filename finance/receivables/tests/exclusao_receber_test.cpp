// test-label: db
// Deleting a receivable: the refusals that change nothing, the sale, order,
// gym and sale-contract branches, the slip log, the caller's transaction
// and the failures that keep every row.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>

#include "business/gbd.h"
#include "finance/receivables/exclusao_receber.h"
#include "finance/receivables/tests/banco_receber.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class ExclusaoReceberTeste : public BancoReceber {
protected:
  // Everything the deletion may touch, as one text to compare before and after.
  QString Retrato() {
    return Texto("select concat_ws('|', (select count(*) from receber), (select count(*) from parrec), "
                 "(select count(*) from dadcobrec), (select count(*) from movplaco), (select count(*) from bloalt), "
                 "(select string_agg(cod || ':' || coalesce(conrec, -1) || ':' || coalesce(bai, -1), ',' order by cod) "
                 "from pedsai), (select string_agg(cod || ':' || coalesce(conrec, -1), ',' order by cod) from ped), "
                 "(select count(*) from contrato), (select count(*) from concli))");
  }
  void Vendida() {
    Preparar("update parrec set pag = 0, datpag = null where cod = 103;"
             "update receber set codped = 40 where cod = 10;"
             "insert into pedsai (cod, codcli, conrec, bai) values (40, 1, 1, 1);"
             "insert into ped (cod, codcli, conrec) values (40, 1, 1)");
  }
  void Contrato() {
    (*modulos)->Imobiliaria = true;
    Preparar("update parrec set pag = 0, datpag = null where cod = 103;"
             "update receber set tipcodmov = 101, codmov = 7 where cod = 10;"
             "insert into contrato (cod, numcon, tipcon) values (7, 12, 1), (8, 13, 1);"
             "insert into concli (codcon, codcli) values (7, 1), (8, 2);"
             "insert into parcon (codcon, numpar, val) values (7, '1', 10), (7, '2', 10), (8, '1', 5);"
             "insert into comvenimo (codcon, codven, val) values (7, 3, 50), (8, 3, 40)");
    QDir().mkpath(pasta->Arquivo("doc"));
  }
  QString Documento() const { return pasta->Arquivo("doc/Con00000012Padaria SA.rtf"); }
};

TEST_F(ExclusaoReceberTeste, RecusasNaoMudamNadaENemOModoGbd) {
  struct Caso {
    const char* nome;
    const char* preparo;
    const char* mensagem;   // empty: silent
    int resposta;           // 2: a "Não" to the question, asked with no transaction open
  };
  const Caso casos[] = {
      {"venda agrupada", "update receber set codpedsairec = 5", "abra a venda e estorne", 1},
      {"cessão", "update receber set tipcodmov = 101, codmov = 7; insert into contrato (cod, numcon, tipcon) "
                 "values (7, 12, 5)", "Existe cessão de direitos", 1},
      {"sem direito", "insert into cadastro (cad, valdef, mod, des) values ('CadRec.Exc', 0, 'Financeiro', 'x')",
       "Você não tem permissão para Excluir", 1},
      {"parcela paga", "", "Existem parcelas já pagas", 1},
      {"irmã paga", "update parrec set pag = 0 where cod = 103; update receber set codped = 40;"
                    "insert into receber (cod, codcli, codped) values (11, 1, 40);"
                    "insert into parrec (codrec, numpar, datven, vlrpag, pag) values (11, '1', '2026-06-01', 5, 1)",
       "", 0},
      {"não confirmou", "update parrec set pag = 0 where cod = 103", "Confirma Exclusão?", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (bool gbd : {true, false}) {
      DialogosRoteiro dialogos;
      if (*c.mensagem) dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), c.resposta);
      {
        // The caller's transaction: its rollback undoes the case, and the
        // deletion's refusal is told only once it has closed.  The question
        // is never asked inside one: that case puts its row back itself.
        std::optional<TransacaoGuarda> chamador;
        if (c.resposta != 2) chamador.emplace();
        (*modulos)->Imobiliaria = true;
        CodCatParPed = true;
        Preparar(c.preparo);
        if (QString(c.nome) == "sem direito") {
          Pg.gCodUsuario = "5";
          ControlarAcesso = true;
          ReabrirAcessos();
        }
        const QString antes = Retrato();
        const int logs = Contar("select count(*) from log");
        UsarGBD = gbd;
        EXPECT_FALSE(ExcluirContaReceber(10, false, true));
        EXPECT_EQ(UsarGBD, gbd);
        EXPECT_EQ(Retrato(), antes);
        EXPECT_EQ(Contar("select count(*) from log"), logs);
        Pg.gCodUsuario = "1";
        ControlarAcesso = false;
        CodCatParPed = false;
        if (!chamador) Preparar("update parrec set pag = 1 where cod = 103");
      }
      EXPECT_EQ(dialogos.Pedidos().size(), *c.mensagem ? 1u : 0u);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    }
  }
}

TEST_F(ExclusaoReceberTeste, VendaDevolveOPedidoEstornaOEstoqueERegistraOBoleto) {
  Vendida();
  UsarGBD = true;   // switched off for the deletion: the reversal runs here
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  EXPECT_TRUE(ExcluirContaReceber(10, false, true));
  EXPECT_TRUE(UsarGBD);
  EXPECT_EQ(Contar("select count(*) from receber"), 0);
  EXPECT_EQ(Contar("select count(*) from parrec"), 0);
  EXPECT_EQ(Contar("select count(*) from dadcobrec"), 0);
  EXPECT_EQ(Texto("select string_agg(tipmov::text, ',') from movplaco"), "2");
  EXPECT_EQ(Texto("select conrec || ':' || bai from pedsai"), "0:0");
  EXPECT_EQ(Texto("select conrec::text from ped"), "1");
  ASSERT_EQ(Contar("select count(*) from bloalt"), 1);
  EXPECT_EQ(Texto("select trim(numblo) from bloalt"), "00012345678");
  const QString obs = Texto("select obs from bloalt");
  EXPECT_TRUE(obs.startsWith("Cliente.....: 1-Padaria S/A\r\nCód Receber.: 10\r\nVlr Parcela.: 100,00\r\n"
                             "Vcto Parcela: 10/07/2026\r\n")) << obs.toStdString();
  EXPECT_TRUE(obs.contains("Motivo........: Excluiu conta a receber e a parcela\r\n"));
  EXPECT_EQ(Texto("select tipmov || ':' || codmov || ':' || ope from log"), "Receber:10:Exclusao");
}

// The log's reason is asked after the question and before the deletion's
// transaction opens (the dialog seam fails a question met inside one).
TEST_F(ExclusaoReceberTeste, MotivoDoLogPedidoAntesDaTransacao) {
  Vendida();
  Preparar("insert into conlog values ('Receber', 'Exclusao')");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarValor("Digite o Motivo da Operação: Exclusao.", 1, "lançada em dobro");
  EXPECT_TRUE(ExcluirContaReceber(10, false, true));
  EXPECT_EQ(Texto("select string_agg(trim(ope) || ': ' || trim(mot), ', ') from log where mot <> ''"),
            "Exclusao: lançada em dobro");
  EXPECT_EQ(Contar("select count(*) from receber"), 0);
}

TEST_F(ExclusaoReceberTeste, PedidoOuAcademiaNaoMexemNoEstoque) {
  struct Caso { const char* nome; bool vPed; bool academia; const char* pedsai; const char* ped; };
  const Caso casos[] = {
      {"pedido", true, false, "1:1", "0"},
      {"academia", false, true, "0:1", "1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    conexao->StartTransaction();
    Vendida();
    (*modulos)->Academia = c.academia;
    EXPECT_TRUE(ExcluirContaReceber(10, c.vPed, false));   // no Sender: no question
    EXPECT_EQ(Contar("select count(*) from receber"), 0);
    EXPECT_EQ(Texto("select conrec || ':' || bai from pedsai"), c.pedsai);
    EXPECT_EQ(Texto("select conrec::text from ped"), c.ped);
    conexao->Rollback();
  }
}

TEST_F(ExclusaoReceberTeste, ContratoDeVendaSaiComLinhasEDocumentoDepoisDoCommit) {
  Contrato();
  QFile f(Documento());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(ExcluirContaReceber(10, false, false));
  EXPECT_EQ(Texto("select string_agg(cod::text, ',') from contrato"), "8");
  for (const char* tabela : {"concli", "parcon", "comvenimo"})
    EXPECT_EQ(Texto(QString("select string_agg(distinct codcon::text, ',') from %1").arg(tabela)), "8") << tabela;
  EXPECT_FALSE(QFile::exists(Documento()));
}

TEST_F(ExclusaoReceberTeste, DocumentoAusenteEhIgnoradoEOQueNaoSaiEhAvisado) {
  Contrato();
  conexao->StartTransaction();
  EXPECT_TRUE(ExcluirContaReceber(10, false, false));   // no file: no message
  conexao->Rollback();
  // A folder where the file should be cannot be removed as a file.
  ASSERT_TRUE(QDir().mkpath(Documento()));
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Não foi possível excluir o arquivo:|", 1);
  EXPECT_TRUE(ExcluirContaReceber(10, false, false));
  EXPECT_EQ(Contar("select count(*) from receber"), 0);
  EXPECT_EQ(Contar("select count(*) from contrato where cod = 7"), 0);
}

TEST_F(ExclusaoReceberTeste, NaTransacaoDoChamadorNadaEhConfirmadoNemDesfeito) {
  Vendida();
  Executar("create table marca_chamador (n integer)");
  conexao->StartTransaction();
  conexao->ExecSQL("insert into marca_chamador values (1)");
  EXPECT_TRUE(ExcluirContaReceber(10, false, false));
  ASSERT_TRUE(conexao->InTransaction());
  EXPECT_EQ(Contar("select count(*) from receber"), 0);
  EXPECT_EQ(Contar("select count(*) from marca_chamador"), 1);
  conexao->Rollback();
  EXPECT_EQ(Contar("select count(*) from receber"), 1);
  EXPECT_EQ(Contar("select count(*) from parrec"), 3);
  EXPECT_EQ(Texto("select conrec || ':' || bai from pedsai"), "1:1");
}

TEST_F(ExclusaoReceberTeste, FalhaNaUltimaParcelaDeixaTodasAsLinhas) {
  Vendida();
  Executar("create function falha_parcela() returns trigger language plpgsql as $$ begin "
           "if old.cod = 103 then raise exception 'parcela presa'; end if; return old; end $$");
  Executar("create trigger falha_parcela before delete on parrec for each row execute function falha_parcela()");
  const QString antes = Retrato();
  for (bool chamador : {false, true}) {
    SCOPED_TRACE(chamador ? "na transação do chamador" : "transação própria");
    DialogosRoteiro dialogos;
    bool mostradaDentro = true;
    dialogos.EsperarMensagem("Arquivo de Receber em uso", 1, [&] { mostradaDentro = conexao->InTransaction(); });
    std::optional<TransacaoGuarda> transacaoChamador;
    if (chamador) transacaoChamador.emplace();
    EXPECT_FALSE(ExcluirContaReceber(10, false, false));
    EXPECT_EQ(conexao->InTransaction(), chamador);
    EXPECT_EQ(Retrato(), antes);   // the caller's transaction is still usable
    EXPECT_EQ(dialogos.Pendentes(), chamador ? 1u : 0u);   // joined: told after the caller's rollback
    transacaoChamador.reset();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(mostradaDentro);
  }
}

TEST_F(ExclusaoReceberTeste, EstoqueQueNaoVoltaDesfazTudo) {
  Vendida();
  Executar("create function falha_estoque() returns trigger language plpgsql as $$ begin "
           "raise exception 'estoque travado'; end $$");
  Executar("create trigger falha_estoque before update on pedsai for each row when (new.bai is distinct from old.bai) "
           "execute function falha_estoque()");
  const QString antes = Retrato();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Erro ao baixar estoque.Mensagem:|", 1);
  EXPECT_FALSE(ExcluirContaReceber(10, false, false));
  EXPECT_EQ(Retrato(), antes);
}

TEST(ArquivoDocumentoContratoTeste, NumeroEmOitoDigitosENomeSemBarras) {
  EXPECT_EQ(ArquivoDocumentoContrato(12, "Padaria S/A"), "\\doc\\Con00000012Padaria SA.rtf");
  EXPECT_EQ(ArquivoDocumentoContrato(123456789, "A\\B/C"), "\\doc\\Con123456789ABC.rtf");
}

}  // namespace
