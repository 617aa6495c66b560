// test-label: db
// The collection end of a new shop's main road: after the first start the
// supervisor grants the road's rights and those of the accounts register
// and of receiving, fills the standard rows (the banks among them) with
// "Cadastrar Itens Defaults", and registers in "Cadastros > Conta
// Corrente" the shop's bank account with its collection wallet and
// remittance folder.  A sale of two typed references is split in two
// instalments and received into a receivable; in the receivables register
// it opens, the first instalment is received in cash into the bank account
// ("Receber"), the slip form is opened on the instalments, the open one's
// slip is generated and saved as a PDF ("Imprimir Boleto (Completo)"), and
// it goes into a CNAB remittance from the register's list ("Co&nsultas",
// "Gerar Remessa").
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/tests/estrada_venda_teste.h"
#include "app/tests/inspecao_janela.h"
#include "finance/collection/exprem.h"
#include "finance/collection/relimpbol.h"
#include "finance/receivables/movimpbol.h"
#include "finance/receivables/movrecparbak.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include <QComboBox>
#include <QRadioButton>
#include "foundation/db/tabela_memoria.h"
#include "finance/receivables/relrec.h"
#include "finance/treasury/cadcc.h"

namespace {

const char* const DireitosCobranca[] = {"CadCC", "CadCC.Ins", "CadCC.Alt", "CadRec.Pag"};

class EstradaCobranca : public EstradaVenda {
protected:
  // "Cadastros > C&onta Corrente": a Bradesco account, "Novo", its bank,
  // agency and number; the assignor's slip data on "Emissão de Boleto
  // (Cedente)"; the remittance folder, sequence and standard 400 on
  // "Arquivo de Remessa"; "Confirmar"; then on "Emissão de Boleto
  // (Carteiras)" its wallet 09 with the bank's assignor code and the first
  // our-number, stored by "Confirmar".  The account's code.
  QString CadastrarConta() {
    Comando(QStringLiteral("&Cadastros"), QStringLiteral("C&onta Corrente"))->trigger();
    auto* f = Aberto<tcadCC>();
    if (!f) return {};
    usuario::PressionarNavegador(*f->nav, "fInsert");
    const std::pair<const char*, QString> cabecalho[] = {{"CodBan", QStringLiteral("237")},
                                                         {"Age", QStringLiteral("1234")},
                                                         {"cc", QStringLiteral("98765")},
                                                         {"CcDig", QStringLiteral("4")}};
    for (const auto& [campo, valor] : cabecalho) usuario::DigitarNoCampo(*f, QLatin1String(campo), valor, f->p);
    usuario::EscolherPagina(*f->pgCC, QStringLiteral("Emissão de Boleto (Cedente)"));
    const std::pair<const char*, QString> cedente[] = {{"Raz", QStringLiteral("Loja Modelo Ltda")},
                                                       {"Rua", QStringLiteral("Rua A, 1")},
                                                       {"Fon", QStringLiteral("4133334444")},
                                                       {"Cgc", QStringLiteral("12.345.678/0001-95")}};
    for (const auto& [campo, valor] : cedente) usuario::DigitarNoCampo(*f, QLatin1String(campo), valor, f->p);
    usuario::EscolherPagina(*f->pgCC, QStringLiteral("Arquivo de Remessa"));
    const std::pair<const char*, QString> remessa[] = {{"PasArqRem", remessas_},
                                                       {"SeqArqRem", QStringLiteral("00012")},
                                                       {"PadCNA", QStringLiteral("400")}};
    for (const auto& [campo, valor] : remessa) usuario::DigitarNoCampo(*f, QLatin1String(campo), valor, f->p);
    usuario::PressionarNavegador(*f->nav, "fPost");
    const QString conta = f->p->FieldByName(QStringLiteral("cod"))->AsString();
    usuario::EscolherPagina(*f->pgCC, QStringLiteral("Emissão de Boleto (Carteiras)"));
    usuario::Pressionar(f->SpeedButton7);
    EXPECT_EQ(f->tCarCobCc->State(), TDataSetState::dsInsert);
    const std::pair<const char*, QString> carteira[] = {{"Car", QStringLiteral("09")},
                                                        {"Ced", QStringLiteral("1234567")},
                                                        {"ProNumBol", QStringLiteral("00000000100")},
                                                        {"DiaBai", QStringLiteral("10")}};
    for (const auto& [campo, valor] : carteira) {
      const int coluna = f->gCar->ColunaDoCampo(QLatin1String(campo));
      EXPECT_GE(coluna, 0) << campo;
      usuario::DigitarNaCelula(*f->gCar, f->gCar->model()->index(f->gCar->currentIndex().row(), coluna), valor);
    }
    usuario::DigitarNoCampo(*f, QStringLiteral("InsBol"), QStringLiteral("Não receber após o vencimento"),
                            f->tCarCobCc);
    usuario::PressionarNavegador(*f->nav, "fPost");
    EXPECT_EQ(f->tCarCobCc->State(), TDataSetState::dsBrowse);
    delete f;
    return conta;
  }

  // "Receber" on the register's current instalment: its value in cash into
  // the account; the receipt slip offered afterwards is not printed.
  void ReceberParcela(TcadRec& cad, const QString& conta, const QString& valor) {
    dialogos.EsperarModal(QStringLiteral("TmovRecParBak"), [conta, valor](QWidget& w) {
      auto& r = dynamic_cast<TmovRecParBak&>(w);
      usuario::Digitar(r.eCodCC, conta);
      usuario::Digitar(r.eValRecDin, valor);
      usuario::Pressionar(r.bConcluir);
      return r.isVisible() ? int(mrCancel) : r.ModalResult();
    });
    ASSERT_TRUE(cad.Receber1->isEnabled());
    cad.Receber1->trigger();
  }

  // "Co&nsultas", the open instalment picked in the list, "Gerar Remessa",
  // "Consultar" on the account, then "Gerar Arquivo"; the file written.
  QString GerarRemessa(TcadRec& cad, const QString& parcela, const QString& conta) {
    QString arquivo;
    dialogos.EsperarModal(QStringLiteral("RelRec"), [&](QWidget& w) {
      auto& lista = dynamic_cast<TRelRec&>(w);
      usuario::Ativar(lista);
      ClicarLinhaDe(*lista.dgnLis, QStringLiteral("Cod"), parcela);
      EXPECT_EQ(lista.cdLis->FieldByName(QStringLiteral("Cod"))->AsString(), parcela);
      dialogos.EsperarModal(QStringLiteral("tExpRem"), [&](QWidget& r) {
        auto& rem = dynamic_cast<tExpRem&>(r);
        EXPECT_EQ(rem.windowTitle(), QStringLiteral("Remessa"));
        if (rem.eCodCc->text() != conta) usuario::Digitar(rem.eCodCc, conta);
        EXPECT_EQ(rem.eCar->text(), QStringLiteral("09"));
        usuario::Pressionar(rem.bGerArq);
        arquivo = rem.NomArq;
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly)) conteudo_ = f.readAll();
        dialogos.EsperarMensagem(QStringLiteral("Arquivo de remessa gerado com sucesso."), 1);
        usuario::Pressionar(rem.bCon);
        return rem.isVisible() ? usuario::Fechar(rem) : rem.ModalResult();
      });
      EXPECT_TRUE(lista.GerarRemessa1->isVisible());
      lista.GerarRemessa1->trigger();
      usuario::Pressionar(lista.rbApa);
      return usuario::Fechar(lista);
    });
    usuario::Pressionar(cad.BitBtn7);
    return arquivo;
  }

  // "Imprimir Boleto (Preencher)": the slip form on the register's
  // instalments; a fresh installation has no slip layout to print with.
  void VerBoletos(TcadRec& cad) {
    dialogos.EsperarModal(QStringLiteral("TmovImpBol"), [&cad](QWidget& w) {
      auto& b = dynamic_cast<TmovImpBol&>(w);
      EXPECT_EQ(b.windowTitle(), QStringLiteral("Impressão de Boletos de Cobrança"));
      EXPECT_EQ(b.DBGrid1->DataSource(), cad.dsParRec);
      EXPECT_EQ(b.cbTipBol->count(), 0);
      return usuario::Fechar(b);
    });
    ASSERT_TRUE(cad.ImprimirBoleto1->isVisible());
    cad.ImprimirBoleto1->trigger();
  }

  // "Imprimir Boleto (Completo)": the slip form on the register's open
  // instalments, the account typed, "Ativa PDF:", "Gerar", "Imprimir".  The
  // installation's first start chose the two-per-page layout, so the slip is
  // saved at the first try.
  void ImprimirBoletoPdf(TcadRec& cad, const QString& conta) {
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from config where con = 'BolPag' and val = '2'")), 1);
    dialogos.EsperarModal(QStringLiteral("trelImpBol"), [&](QWidget& w) {
      auto& b = dynamic_cast<trelImpBol&>(w);
      EXPECT_EQ(b.windowTitle(), QStringLiteral("Imprimir Boleto"));
      ConferirJanelaBoleto(b);
      usuario::Digitar(b.eCodCc, conta);
      EXPECT_EQ(b.eCar->text(), QStringLiteral("09"));
      if (!b.cbAtiPdf->isChecked()) usuario::Pressionar(b.cbAtiPdf);
      usuario::Pressionar(b.Button1);
      EXPECT_EQ(b.Titulos().size(), 1u);
      if (!b.Titulos().empty()) boleto_ = b.Titulos().front();
      EXPECT_TRUE(b.bImp->isEnabled());
      dialogos.EsperarMensagem(QStringLiteral("Dados incorretos no cadastro"), 1);
      dialogos.EsperarMensagem(QStringLiteral("s.pdf"), 1);
      usuario::Pressionar(b.bImp);
      return usuario::Fechar(b);
    });
    ASSERT_TRUE(cad.ImprimirBoletoCompleto1->isVisible());
    cad.ImprimirBoletoCompleto1->trigger();
  }

  // The window as the check of every window sees one: captions, headers,
  // size on a 1366x768 screen.
  static void ConferirJanelaBoleto(QWidget& janela) {
    const NomesCrus crus;
    std::vector<Falha> falhas;
    InspecaoJanela(QStringLiteral("Contas a Receber > Imprimir Boleto (Completo)"), crus, QSize(1366, 768), falhas)
        .Conferir(janela, janela);
    for (const Falha& f : falhas) ADD_FAILURE() << (f.Chave() + QStringLiteral(" ") + f.detalhe).toStdString();
  }

  // The rows of the grid clicked one by one until the one whose record
  // holds valor in campo is the chosen one (the list does not show the
  // instalment's internal code, so the user goes by the row).
  static void ClicarLinhaDe(TDBGrid& grade, const QString& campo, const QString& valor) {
    TDataSet* dados = grade.DataSource() ? grade.DataSource()->DataSet() : nullptr;
    ASSERT_NE(dados, nullptr);
    for (int l = 0; l < grade.model()->rowCount(); ++l) {
      usuario::ClicarLinha(grade, grade.model()->index(l, grade.currentIndex().isValid() ? grade.currentIndex().column() : 0));
      if (dados->FieldByName(campo)->AsString().trimmed() == valor) return;
    }
    ADD_FAILURE() << "sem a linha " << valor.toStdString();
  }

  QString remessas_;
  QByteArray conteudo_;
  TituloBoleto boleto_;
};

TEST_P(EstradaCobranca, DaVendaARemessa) {
  ASSERT_NO_FATAL_FAILURE(PrimeiraPartida());
  QStringList direitos;
  for (const char* d : DireitosEstrada) direitos << QLatin1String(d);
  for (const char* d : DireitosCobranca) direitos << QLatin1String(d);
  Conceder(direitos);
  dialogos.EsperarMensagem(QStringLiteral("Os itens padrões foram cadastrados."), 1);
  Menu("Utilitários|Outros Utilitários|Cadastros Padrões|Cadastrar Itens Defaults")->trigger();
  EXPECT_EQ(Contar(QStringLiteral("select count(*) from banco where cod = 237")), 1);
  ASSERT_NO_FATAL_FAILURE(Reiniciar());
  remessas_ = pasta_.filePath(QStringLiteral("remessas"));
  ASSERT_TRUE(QDir().mkpath(remessas_));

  const QString conta = CadastrarConta();
  ASSERT_FALSE(conta.isEmpty());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Texto(QStringLiteral("select codban || '/' || trim(age) || '/' || trim(cc) || '/' || trim(padcna) from cc "
                                 "where cod = ") + conta),
            QStringLiteral("237/1234/98765/400"));
  EXPECT_EQ(Texto(QStringLiteral("select trim(car) || '/' || trim(ced) || '/' || trim(pronumbol) from carcobcc "
                                 "where codcc = ") + conta),
            QStringLiteral("09/1234567/00000000100"));

  ASSERT_NO_FATAL_FAILURE(CadastrarCliente());
  CadastrarProduto(QStringLiteral("200"), QStringLiteral("Meia"), QStringLiteral("20"));
  CadastrarProduto(QStringLiteral("300"), QStringLiteral("Camiseta"), QStringLiteral("35,50"));
  tcadPedSai* f = RegistrarVenda();
  ASSERT_NE(f, nullptr);
  ASSERT_NO_FATAL_FAILURE(Parcelar(*f));

  // "Receber" on the sale shows its receivable in the register; there the
  // first instalment is received and the second remitted.
  QString primeira, segunda, arquivo;
  dialogos.EsperarModal(QStringLiteral("TcadRec"), [&](QWidget& w) {
    auto& cad = dynamic_cast<TcadRec&>(w);
    usuario::Ativar(cad);
    // The instalments' rows clicked in turn, the first one left chosen.
    usuario::ClicarLinha(*cad.gPar, cad.gPar->model()->index(1, 0));
    segunda = cad.tParRec->FieldByName(QStringLiteral("Cod"))->AsString();
    usuario::ClicarLinha(*cad.gPar, cad.gPar->model()->index(0, 0));
    primeira = cad.tParRec->FieldByName(QStringLiteral("Cod"))->AsString();
    ReceberParcela(cad, conta, QStringLiteral("37,75"));
    VerBoletos(cad);
    ImprimirBoletoPdf(cad, conta);
    arquivo = GerarRemessa(cad, segunda, conta);
    // The list left with its close button answers Cancel, and the register
    // behind it closes itself on its next tick.
    EXPECT_TRUE(QTest::qWaitFor([&cad] { return !cad.isVisible(); }, 2000)) << "o cadastro não fechou";
    return cad.ModalResult();
  });
  usuario::Pressionar(f->bRec);
  EXPECT_EQ(dialogos.Pendentes(), 0u);

  // The receipt: the instalment paid in cash, deposited into the account
  // as a bank entry that raises its balance.
  EXPECT_EQ(Texto(QStringLiteral("select pag || ':' || codforpag from parrec where cod = ") + primeira),
            QStringLiteral("1:1"));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(vlr::numeric(10,2)::text, ' ') from lancc where codcc = ") + conta),
            QStringLiteral("37.75"));
  EXPECT_EQ(Texto(QStringLiteral("select sal::numeric(10,2) from cc where cod = ") + conta), QStringLiteral("37.75"));

  // The slip: the open instalment numbered from the wallet, which moved on
  // once; the PDF in the print folder.
  EXPECT_EQ(boleto_.Parcela, segunda);
  EXPECT_EQ(boleto_.NossoNumero, QStringLiteral("00000000100"));
  EXPECT_EQ(boleto_.ValorDocumento.Formatar(2), QStringLiteral("37,75"));
  EXPECT_EQ(Texto(QStringLiteral("select trim(pronumbol) from carcobcc where codcc = ") + conta),
            QStringLiteral("00000000101"));
  EXPECT_TRUE(QFile::exists(QDir(PastaImpressao).filePath(QStringLiteral("s.pdf")))) << PastaImpressao.toStdString();

  // The remittance: the file in the account's folder under its sequence,
  // the second instalment in it with its our-number and value, marked as
  // remitted; the first (received) is not.
  EXPECT_EQ(arquivo, remessas_ + QStringLiteral("/Nrv00012.rem"));
  EXPECT_EQ(Texto(QStringLiteral("select trim(seqarqrem) from cc where cod = ") + conta), QStringLiteral("00013"));
  EXPECT_EQ(Texto(QStringLiteral("select string_agg(cod || ':' || coalesce(gerrem, 0), ' ' order by cod) from parrec")),
            primeira + QStringLiteral(":0 ") + segunda + QStringLiteral(":1"));
  const QString nosso = Texto(QStringLiteral("select trim(numblo) from parrec where cod = ") + segunda);
  EXPECT_EQ(nosso, QStringLiteral("00000000100"));
  const QList<QByteArray> linhas = conteudo_.split('\n');
  ASSERT_GE(linhas.size(), 3);
  // The header names the company by the wallet's assignor code.
  EXPECT_EQ(linhas.at(0).mid(26, 20), QByteArray("00000000000001234567")) << linhas.at(0).toStdString();
  const QByteArray titulo = linhas.at(1);
  EXPECT_TRUE(titulo.startsWith('1')) << titulo.toStdString();
  EXPECT_TRUE(titulo.contains(nosso.toLatin1())) << titulo.toStdString();
  EXPECT_EQ(titulo.mid(126, 13), QByteArray("0000000003775")) << titulo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(FormulariosVenda, EstradaCobranca, ::testing::Values("0", "1"));

}  // namespace
