// test-label: gui
// Service invoices from the receivables list's "Gerar Nota Fiscal": the
// list opened from the register's "Co&nsultas", rows ticked, the item run,
// and what the invoice tables hold afterwards; the numbering under a second
// workstation's open invoice and a failure in the middle of a run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <chrono>
#include <thread>

#include "finance/receivables/notas_servico.h"
#include "finance/receivables/relrec.h"
#include "finance/receivables/tests/cadrec_pelo_menu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "shell/empresa.h"
#include "invoicing/form/numeracao_nota.h"

namespace {

class NotasServicoTeste : public CadRecPeloMenu {
protected:
  void SetUp() override {
    CadRecPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    opcoes_ = OpcoesReceber;
    OpcoesReceber.FaturarReceitas = true;
    (*modulos)->NotaFiscal = true;
    PastaArquivosTemporarios = pasta->Caminho();
    QDir(pasta->Caminho()).mkpath(QStringLiteral("ini"));
    QFile nfe(pasta->Arquivo(QStringLiteral("ini/NFe%1.ini").arg(CategoriaAtual)));
    ASSERT_TRUE(nfe.open(QIODevice::WriteOnly));
    nfe.write("[Emitente]\r\nCnpj=11.222.333/0001-81\r\n");
    nfe.close();
    LerEmitenteNFe();   // as choosing the company does
    Preparar("insert into cidade (cod, cid, uf) values (7, 'Londrina', 'PR');"
             "update cliente set raz = 'Padaria Pão Quente S/A', cgc = '12.345.678/0001-95', ins = '9012345678', "
             "rua = 'Rua das Flores, 10', bai = 'Centro', cep = '86010-000', fon = '43 3333-1111', codcid = 7 "
             "where cod = 1;"
             "insert into receber (cod, codcli, doc, datemi, datlan, codcat) values "
             "(11, 1, 'NF-78', '2026-06-02', '2026-06-02', 1);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
             "(111, 11, '1', '2026-07-15', 70.35, 0, 0)");
  }
  void TearDown() override {
    OpcoesReceber = opcoes_;
    CadRecPeloMenu::TearDown();
  }
  // Opens the list from the register, ticks the given instalments and runs
  // "Gerar Nota Fiscal" (which must be shown).
  void GerarPelaLista(const std::vector<int>& marcadas) {
    PeloMenu([](TcadRec& c) { c.BitBtn7->click(); });
    dialogos.EsperarModal("RelRec", [marcadas](QWidget& w) {
      auto& l = dynamic_cast<TRelRec&>(w);
      for (int cod : marcadas) {
        EXPECT_TRUE(l.cdLis->Locate(QStringLiteral("Cod"), cod));
        l.cdLis->Edit();
        l.cdLis->FieldByName("Sel")->SetAsBoolean(true);
        l.cdLis->Post();
      }
      auto* item = l.findChild<QAction*>(QStringLiteral("GerarNotaFiscal1"));
      EXPECT_NE(item, nullptr);
      if (!item) return int(mrCancel);
      EXPECT_TRUE(item->isVisible());
      item->trigger();
      return int(mrCancel);
    });
    Abrir();
  }
  tOpcoesReceber opcoes_;
};

TEST_F(NotasServicoTeste, NadaMarcadoNaoEscreveNota) {
  GerarPelaLista({});
  EXPECT_EQ(Contar("select count(*) from notfis"), 0);
  EXPECT_EQ(Contar("select count(*) from itenotfi"), 0);
  EXPECT_EQ(Contar("select count(*) from impnf"), 0);
}

TEST_F(NotasServicoTeste, TresParcelasTresNotasSeguidasComItemEImposto) {
  Preparar("insert into mercador (cod, mer, codbar, codser) values (4, 'Assistência', '03.1', '0107');"
           "insert into notfis (cod, ser, mod, proter, cgcemi, razsoc) values (41, '004', '01', 'P', '11222333000181', 'X');"
           // another company's series, which must not count
           "insert into notfis (cod, ser, mod, proter, cgcemi, razsoc) values (900, '004', '01', 'P', '99888777000166', 'Y')");
  GerarPelaLista({101, 102, 111});
  ASSERT_EQ(Contar("select count(*) from notfis where cod between 42 and 44 and cgcemi = '11222333000181'"), 3);
  // One header per instalment, in the list's order, with the customer and its city.
  EXPECT_EQ(Texto("select string_agg(cod || ':' || valbru::numeric(12,2), ',' order by cod) from notfis "
                  "where cod between 42 and 44"),
            QStringLiteral("42:100.00,43:70.35,44:150.50"));
  EXPECT_EQ(Texto("select concat_ws('|', ser, mod, clifor, codcli, rtrim(razsoc), rtrim(cgc), rtrim(insest), rtrim(rua), "
                  "rtrim(bai), cep, rtrim(fon), rtrim(cid), uf, codpai, rtrim(pai), rtrim(natope), rtrim(cfop), ent, "
                  "to_char(datemi, 'DD/MM/YYYY'), sitfre, imp, can, proter, rtrim(cgcemi), valliq::numeric(12,2)) "
                  "from notfis where cod = 44"),
            QStringLiteral("004|01|C|1|Padaria Pão Quente S/A|12.345.678/0001-95|9012345678|Rua das Flores, 10|Centro|"
                           "86010-000|43 3333-1111|Londrina|PR|1058|BRASIL|VENDA DENTRO DO ESTADO|5101|0|10/06/2026|0|0|0|"
                           "P|11222333000181|150.50"));
  // Exactly one item and one tax row per invoice, linked by the keys.
  EXPECT_EQ(Contar("select count(*) from notfis n join itenotfi i on i.cnotfis = n.c and i.codnotfis = n.cod "
                   "join impnf t on t.coditenotfis = i.cod where n.cod between 42 and 44"),
            3);
  EXPECT_EQ(Texto("select concat_ws('|', i.codmer, rtrim(i.codbar), rtrim(i.codser), rtrim(i.mer), i.uni, "
                  "i.qua::numeric(6,0), i.valven::numeric(12,2), i.cfo) from itenotfi i join notfis n on n.c = i.cnotfis "
                  "where n.cod = 43"),
            QStringLiteral("4|03.1|0107|Assistência Software|HR|1|70.35|5101"));
  EXPECT_EQ(Texto("select string_agg(concat_ws('|', t.codimp, t.bascal::numeric(12,2), rtrim(t.porbascal), "
                  "t.ali::numeric(5,0), t.valimp::numeric(12,4), t.codsittri), ',' order by n.cod) "
                  "from impnf t join itenotfi i on i.cod = t.coditenotfis join notfis n on n.c = i.cnotfis"),
            QStringLiteral("4|100.00|100|2|2.0000|101,4|70.35|100|2|1.4070|101,4|150.50|100|2|3.0100|101"));
  // The instalments are left as they were.
  EXPECT_EQ(Contar("select count(*) from parrec where pag = 1"), 1);
}

TEST_F(NotasServicoTeste, SemOProdutoDoServicoOCodigoFicaVazio) {
  GerarPelaLista({102});
  EXPECT_EQ(Contar("select count(*) from notfis where cod = 1"), 1);
  EXPECT_EQ(Contar("select count(*) from itenotfi where codser is null"), 1);
}

TEST_F(NotasServicoTeste, SemOModuloDeNotaFiscalOItemFicaOculto) {
  (*modulos)->NotaFiscal = false;
  PeloMenu([](TcadRec& c) { c.BitBtn7->click(); });
  dialogos.EsperarModal("RelRec", [](QWidget& w) {
    auto* item = w.findChild<QAction*>(QStringLiteral("GerarNotaFiscal1"));
    EXPECT_TRUE(item && !item->isVisible());
    return int(mrCancel);
  });
  Abrir();
}

// A second workstation holds the sequence (its invoice drawn, not yet
// committed): the run waits for it and goes on after its number.
TEST_F(NotasServicoTeste, OutraEstacaoComANumeracaoAbertaDaNumerosDistintos) {
  auto outra = OutraConexao();
  outra->StartTransaction();
  SequenciaNota s;
  s.modelo = QStringLiteral("01");
  s.serie = QStringLiteral("004");
  s.cnpj = QStringLiteral("11222333000181");
  const int deLa = NumerarNota(s, 1, outra.get());
  outra->ExecSQL("insert into notfis (cod, ser, mod, proter, cgcemi, razsoc) values ($1, '004', '01', 'P', $2, 'Z')",
                 {deLa, s.cnpj});
  std::thread confirma([&outra] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    outra->Commit();
  });
  const std::vector<int> daqui = GerarNotasServico({{1, Decimal(10)}});
  confirma.join();
  ASSERT_EQ(daqui.size(), 1u);
  EXPECT_EQ(deLa, 1);
  EXPECT_EQ(daqui[0], 2);
  EXPECT_EQ(Contar("select count(distinct cod) from notfis"), 2);
}

TEST_F(NotasServicoTeste, FalhaNaTerceiraNotaNaoDeixaNenhuma) {
  // The server refuses the third header of the run.
  conexao->ExecSQL("create function recusa_terceira() returns trigger language plpgsql as $$ begin "
                   "if new.cod = 3 then raise exception 'disco cheio'; end if; return new; end $$");
  conexao->ExecSQL("create trigger recusa_terceira before insert on notfis for each row "
                   "execute function recusa_terceira()");
  EXPECT_ANY_THROW(GerarNotasServico({{1, Decimal(10)}, {1, Decimal(20)}, {2, Decimal(30)}}));
  EXPECT_FALSE(Conexao->InTransaction());
  EXPECT_EQ(Contar("select count(*) from notfis"), 0);
  EXPECT_EQ(Contar("select count(*) from itenotfi"), 0);
  EXPECT_EQ(Contar("select count(*) from impnf"), 0);
}

}  // namespace
