// test-label: gui
// "Conta Corrente" from the finance reports menu: a company's position on a
// day — the month's receipts and payments, the active accounts with the
// statement's balance ("Sem Acesso" for an account the user may not move),
// the received cheques in hand and the issued cheques not yet cleared.
#include <QLineEdit>
#include <QPushButton>

#include "finance/treasury/reports/rconcor.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/geral/edit_find.h"

namespace {

class RelConCorTeste : public RelatoriosTesouraria {
protected:
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivo(QStringLiteral("RelConCor.ini"));
    Preparar(QStringLiteral(
        "insert into banco (cod, ban) values (1, 'Banco do Brasil'), (2, 'Caixa Econômica');"
        "insert into categori (cod, cat) values (1, 'Matriz'), (2, 'Filial');"
        "insert into cc (cod, codban, age, cc, codcat, obs, ativo, sal) values "
        "  (1, 1, '0001-9', '1234-5', 1, 'movimento', 1, 0), (2, 2, '0002', '9876-0', 1, 'aplicação', 1, 0),"
        "  (3, 1, '0003', '5555-1', 2, 'filial', 1, 0), (4, 1, '0004', '4444-4', 1, 'encerrada', 0, 0);"
        "insert into lancc (cod, codcc, datlan, codtipcc, vlr, tem) values "
        "  (1, 1, '2026-12-01', 4, 1000, 0), (2, 1, '2026-12-10', 2, -200, 0), (3, 2, '2026-12-02', 4, 300, 0),"
        "  (4, 3, '2026-12-03', 4, 50, 0), (5, 4, '2026-12-03', 4, 7, 0);"
        "insert into receber (cod, codcli, codcat) values (40, 1, 1), (41, 1, 2);"
        "insert into parrec (cod, codrec, numpar, datpag, vlrpag, vlrdif, pag) values "
        "  (50, 40, '1', '2026-12-05', 150, 0, 1), (51, 40, '2', '2026-11-28', 99, 0, 1),"
        "  (52, 41, '1', '2026-12-05', 500, 0, 1);"
        "insert into pagar (cod, codfor, codcat) values (30, 1, 1);"
        "insert into parpag (cod, codpag, numpar, datpag, vlrpag, vlrdif, pag) values "
        "  (20, 30, '1', '2026-12-06', 90, 5, 1), (21, 30, '2', '2026-12-20', 60, 0, 1);"
        "insert into chrec (cod, codban, ch, vlr, datemi, datpre, con) values "
        "  (60, 1, '000101', 70, '2026-12-05', '2026-12-30', 0), (61, 1, '000102', 30, '2026-12-05', '2026-12-30', 0),"
        "  (62, 1, '000103', 11, '2026-12-05', '2026-12-30', 0);"
        "insert into chxrec (codchrec, codparrec) values (60, 50), (61, 50), (62, 50);"
        "insert into chdevrec (codchrec, datdev) values (61, '2026-12-20'), (62, '2026-12-10');"
        "insert into chemi (codcc, ch, nom, vlr, con, datemi, datcon) values "
        "  (1, '000777', 'Papelaria Lima', 45, 0, '2026-12-08', null), (1, '000778', 'Gráfica Sul', 12, 1, "
        "'2026-12-08', '2026-12-09')"));
    UsuarioComRegras({QStringLiteral("CadCc.Mov-2")});
  }
  TRelConCor* Abrir() {
    return AbrirPeloMenu<TRelConCor>(QStringLiteral("Re&latórios"), QStringLiteral("Conta Corrente"));
  }
};

// No date: today everywhere; the second account shows "Sem Acesso" and the
// other company's and the closed accounts are left out.
TEST_F(RelConCorTeste, PosicaoDeHojeDeUmaEmpresa) {
  TRelConCor* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatório de Cadastro de Conta Corrente"));
  f->eCodCat->EditCodigo()->setText(QStringLiteral("1"));
  CompararComDourado(Imprimir([&] { f->bConsultar->click(); }), Dourado("relconcor_hoje.txt"));
}

// A day before the payments and the returns: the cheque returned later
// still counts, the entries after the day are out; no company typed covers
// every company the user may move.
TEST_F(RelConCorTeste, PosicaoNumDiaSemEmpresa) {
  TRelConCor* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->eDatSal->DatIni()->setText(QStringLiteral("09/12/2026"));
  CompararComDourado(Imprimir([&] { f->bConsultar->click(); }), Dourado("relconcor_dia.txt"));
}
}  // namespace

namespace {
// In a real-estate installation a company the user may not move stops the
// run before anything is read or printed.
TEST_F(RelConCorTeste, EmpresaProibidaNaImobiliaria) {
  struct Restaurar {
    bool imobiliaria = UsaImobiliaria;
    QString permitidas = CategoriasPermitidas;
    ~Restaurar() {
      UsaImobiliaria = imobiliaria;
      CategoriasPermitidas = permitidas;
    }
  } restaurar;
  UsaImobiliaria = true;
  CategoriasPermitidas = QStringLiteral("2");
  TRelConCor* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->eCodCat->EditCodigo()->setText(QStringLiteral("1"));
  dialogos.EsperarMensagem(QStringLiteral("Categoria 1 não permitida"), 1);
  f->bConsultar->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}
}  // namespace
