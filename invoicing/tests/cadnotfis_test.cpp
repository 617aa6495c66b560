// test-label: db
// The nota fiscal form as a person uses it, offscreen on a real database:
// opened from the main menu, a typed note numbered at its first post, the
// guards of editing, posting and deleting, the deletion whole with the
// stock given back, the opening by model and series, the captions and the
// assistant and its "Emitir", the access key, the carrier typed by code,
// the NCM correction grid, the items' observation and the close with a
// transaction left open.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "business/chave_acesso.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/registro.h"
#include "invoicing/tests/nota_formulario_teste.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/despachante.h"
#include "shell/empresa.h"
#include "shell/menu_principal.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

const QDate HojeNota(2026, 6, 15);

class FormNota : public NotaFormularioBase {
protected:
  void SetUp() override {
    agora = QDateTime(HojeNota, QTime(10, 0));
    NotaFormularioBase::SetUp();
    if (HasFatalFailure()) return;
    GravarNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUf=SP\r\n[Geral]\r\nSerNotFisSer=\r\n"
              "[NFC-e]\r\nSerNotFisConEle=003\r\n");
    Exec("insert into cfo (cfo, desnotfis, tipmovfis) values ('5102', 'Venda de mercadoria', 1), "
         "('5405', 'Venda com ST', 1), ('5949', 'Outra saida', 0), ('1102', 'Compra', 1)");
  }
  template <class F>
  std::unique_ptr<F> Abrir(const QString& proTer = QStringLiteral("P")) {
    auto f = std::make_unique<F>();
    f->ProTer = proTer;
    f->Show();
    return f;
  }
  // The header of a new note typed as a person types it.
  static void DigitarCabecalho(FormNotaFiscal& f, const QString& nome, const QString& cfop) {
    Digitar(f, "eRazSoc", nome);
    Digitar(f, "eRua", QStringLiteral("Rua A, 10"));
    Digitar(f, "eCid", QStringLiteral("Campinas"));
    Digitar(f, "eUF", QStringLiteral("SP"));
    Digitar(f, "eCFOP", cfop);
  }
  // A new note typed and posted; false when the post was refused.
  static bool NovaNota(FormNotaFiscal& f, const QString& cfop = QStringLiteral("5102")) {
    Tentar([&] { f.nav->Insert(); });
    if (f.p->State() != TDataSetState::dsInsert) return false;
    DigitarCabecalho(f, QStringLiteral("Ana Ltda"), cfop);
    return Postar(f);
  }
  static bool Postar(FormNotaFiscal& f) {
    try {
      f.nav->Post();
    } catch (const tMeuErro&) {
      return false;
    }
    return !f.p->Editando();
  }
  // An own note written directly (fixtures of earlier notes).
  void NotaGravada(int c, int cod) {
    conexao->ExecSQL("insert into notfis (c, cod, proter, mod, ser, cgcemi, razsoc, rua, cid, uf, cfop, natope, "
                     "datemi, imp, can) values ($1, $2, 'P', '55', '001', '11222333000181', 'Ana', 'Rua', "
                     "'Campinas', 'SP', '5102', 'Venda', '2026-06-15', 0, 0)",
                     {c, cod});
    Exec("select setval(pg_get_serial_sequence('notfis', 'c'), (select max(c) from notfis))");
  }
};

TEST_F(FormNota, MenuAbreOGemeoEscolhidoEAsRecebidas) {
  QMainWindow janela;
  auto* area = new QMdiArea;
  QMdiArea* anterior = AreaMdi();
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);
  {
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    auto abrir = [&](const QString& caminho) -> FormNotaFiscal* {
      for (QAction* a : janela.findChildren<QAction*>())
        if (a->text().remove(u'&') == caminho && a->isVisible()) {
          a->trigger();
          if (area->subWindowList().isEmpty()) return nullptr;
          return qobject_cast<FormNotaFiscal*>(area->subWindowList().last()->widget());
        }
      return nullptr;
    };
    FormNotaFiscal* f = abrir(QStringLiteral("Emitir Nota Fiscal"));
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->metaObject()->className(), "tCadNotFis");
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Exec("delete from config where con = 'NfeNew'");
    Exec("insert into config (con, val) values ('NfeNew', '1')");
    f = abrir(QStringLiteral("Emitir Nota Fiscal"));
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->metaObject()->className(), "tCadNotFisNew");
    EXPECT_EQ(f->ProTer, "P");
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = abrir(QStringLiteral("Lançar Nota Fiscal Recebida"));
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->metaObject()->className(), "tCadNotFis");
    EXPECT_EQ(f->ProTer, "T");
    EXPECT_TRUE(f->eCodFor->isVisibleTo(f));
    for (TForm* form : FormulariosDaAplicacao()) delete form;
  }
  DefinirAreaMdi(anterior);
}

// The items' captions as the shipped dictionary gives them, written into
// the test's program folder as the program's start-up writes the whole
// dictionary.
void InstalarLegendasItens() {
  QFile enviado(PastaTeste::Fontes() + QStringLiteral("/resources/ini/tabNF.ini"));
  ASSERT_TRUE(enviado.open(QIODevice::ReadOnly));
  TPerfil dicionario(QStringLiteral("\\ini\\tabelas.ini"));
  bool naSecao = false;
  for (QString linha : QString::fromUtf8(enviado.readAll()).split(u'\n')) {
    linha = linha.trimmed();
    if (linha.startsWith(u'['))
      naSecao = linha.compare(QLatin1String("[IteNotFi.DisplayLabel]"), Qt::CaseInsensitive) == 0;
    else if (naSecao && linha.contains(u'='))
      dicionario.WriteString(QStringLiteral("IteNotFi.DisplayLabel"), linha.section(u'=', 0, 0),
                             linha.section(u'=', 1));
  }
}

// What the user sees of a note: the items by their titles, without the
// links to the note, quantity and unit value formatted; the instalments by
// title; one "Exibir" menu before "Fechar" with its commands; the tax
// buttons in the taxes panel.
TEST_F(FormNota, GradesEMenuComoOUsuarioVe) {
  InstalarLegendasItens();
  NotaGravada(1, 124);
  Exec("update notfis set valbru = 100, valliq = 100, qua = 2");
  Exec("insert into mercador (cod, codbar, mer) values (7, '200', 'Meia')");
  Exec("insert into itenotfi (cod, cnotfis, codnotfis, codcli, codmer, cfo, qua, valven) values "
       "(1, 1, 124, 9, 7, '5102', 2, 50)");
  Exec("insert into parnotfi (cnotfis, num, dat, val) values (1, '1/1', '2026-07-15', 100)");
  Exec("insert into imposto (cod, imp, ope) values (31, 'ICMS', 'N')");
  Exec("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values "
       "(1, 31, 1000, '50', 18, 90, 20)");
  auto f = Abrir<tCadNotFis>();
  const auto titulos = [](const TDBGrid* g) {
    QStringList t;
    for (int c = 0; c < g->model()->columnCount(); ++c)
      t << g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return t;
  };
  const QStringList itens = titulos(f->grdIte);
  for (const char* nome : {"Descrição", "CFOP", "Quantidade", "Valor Unitário", "Desconto", "Cód. Mercadoria"})
    EXPECT_TRUE(itens.contains(QString::fromUtf8(nome))) << nome << " em " << itens.join(u',').toStdString();
  for (const char* nome : {"cNotFis", "CodNotFis", "CodCli", "Nota", "Núm. Nota", "Cliente/Fornecedor"})
    EXPECT_FALSE(itens.contains(QString::fromUtf8(nome))) << nome;
  const auto celula = [&](const char* titulo) {
    return f->grdIte->model()->data(f->grdIte->model()->index(0, int(itens.indexOf(QString::fromUtf8(titulo))))).toString();
  };
  EXPECT_EQ(celula("Quantidade"), "2,0000");
  EXPECT_EQ(celula("Valor Unitário"), "50,00");
  EXPECT_EQ(titulos(f->dbgImpVen), (QStringList{"Parcela", "Data", "Valor"}));
  // The item's tax rows and the note's tax summary, as laid on screen.
  const auto naTela = [](const TDBGrid* g, int linha) {
    QStringList t;
    const QHeaderView* h = g->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
      const int c = h->logicalIndex(v);
      if (h->isSectionHidden(c)) continue;
      t << (linha < 0 ? g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()
                      : g->model()->data(g->model()->index(linha, c)).toString());
    }
    return t;
  };
  EXPECT_EQ(naTela(f->DBGrid2, -1),
            (QStringList{"Imp", QString::fromUtf8("Alíq."), "Base Calc.", "Vlr", "CST", "% Dif."}));
  EXPECT_EQ(naTela(f->DBGrid2, 0).mid(0, 5), (QStringList{"ICMS", "18,00", "500,00", "90,00", "20"}));
  EXPECT_EQ(naTela(f->DBGrid4, -1), (QStringList{"Imp", "Base", "Vlr", "CST"}));
  EXPECT_EQ(naTela(f->DBGrid4, 0), (QStringList{"ICMS", "500,00", "90,00", "20"}));
  QStringList barra;
  QMenu* exibir = nullptr;
  for (QAction* a : f->findChild<QMenuBar*>(QStringLiteral("MainMenu1"))->actions()) {
    barra << a->text().remove(u'&');
    if (a->menu() && a->text().remove(u'&') == QLatin1String("Exibir")) exibir = a->menu();
  }
  EXPECT_EQ(barra.count(QStringLiteral("Exibir")), 1) << barra.join(u',').toStdString();
  EXPECT_EQ(barra.indexOf(QStringLiteral("Exibir")) + 1, barra.indexOf(QStringLiteral("Fechar")));
  ASSERT_NE(exibir, nullptr);
  QStringList comandos;
  for (QAction* a : exibir->actions()) comandos << a->text();
  EXPECT_TRUE(comandos.contains("Trocar Modelo de Nota")) << comandos.join(u',').toStdString();
  EXPECT_TRUE(comandos.contains("Condições de Pagamento")) << comandos.join(u',').toStdString();
  for (QWidget* b : {f->bInsImp, f->bAltImp, f->bExcImp})
    EXPECT_EQ(b->parentWidget()->objectName(), "pImpIte") << b->objectName().toStdString();
}

TEST_F(FormNota, NotaDigitadaRecebeONumeroNaPrimeiraConfirmacao) {
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_TRUE(NovaNota(*f));
  EXPECT_EQ(Texto("select cod || '/' || mod || '/' || ser || '/' || cgcemi || '/' || proter || '/' || natope "
                  "from notfis"),
            "1/55/001/11222333000181/P/Venda de mercadoria");
  const QString codigo = Texto("select codnumchaace from notfis");
  EXPECT_EQ(codigo.size(), 8);
  EXPECT_NE(codigo.toInt(), 1);
  // The key shows the drawn numeric code.
  QString chave;
  ASSERT_TRUE(MontarChaveAcessoNFe(chave, "SP", codigo.toInt(), 55, 1, 1, HojeNota, "11222333000181"));
  EXPECT_EQ(f->eChaAceNfe->text(), chave);
  // The next one follows the last; a typed number is replaced.
  Exec("update notfis set imp = 1");
  Exec("insert into notfis (cod, proter, mod, ser, cgcemi, imp) values (812, 'P', '55', '001', '11222333000181', 1)");
  f->nav->Insert();
  f->p->FieldByName("Cod")->SetAsInteger(77);
  DigitarCabecalho(*f, "Bia", "5102/5405");
  ASSERT_TRUE(Postar(*f));
  EXPECT_EQ(Texto("select string_agg(cod::text, ',' order by cod) from notfis"), "1,812,813");
  EXPECT_EQ(Texto("select natope from notfis where cod = 813"), "Venda de mercadoria/Venda com ST");
}

TEST_F(FormNota, UltimaNotaNaoImpressaRecusaANova) {
  NotaGravada(1, 5);
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem("Última nota não impressa", 1);
  Tentar([&] { f->nav->Insert(); });
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
  MudarDireito("CadNotFis.IgnUltNaoImp", 1);
  ASSERT_TRUE(NovaNota(*f));
  EXPECT_EQ(Contar("select max(cod) from notfis"), 6);
}

TEST_F(FormNota, ConfirmacaoRecusaDatasEModelo) {
  auto f = Abrir<tCadNotFisNew>();
  f->nav->Insert();
  DigitarCabecalho(*f, "Ana", "5102");
  Digitar(*f, "eDatEmi", "07/06/2026");
  dialogos.EsperarMensagem("Data está abaixo do limite da Receita.(168horas)", 1);
  EXPECT_FALSE(Postar(*f));
  Digitar(*f, "eDatEmi", "08/06/2026");
  Digitar(*f, "eDatSai", "09/07/2026");
  dialogos.EsperarMensagem("Data de saída superior a 30 dias", 1);
  EXPECT_FALSE(Postar(*f));
  Digitar(*f, "eDatSai", "08/07/2026");
  EXPECT_TRUE(Postar(*f));
  EXPECT_EQ(Contar("select count(*) from notfis"), 1);
}

// The postal code, the emission and exit dates and the exit time are typed
// through their masks: the code is kept as its eight digits, the dates and
// the time with their separators; a note read again shows them masked.
TEST_F(FormNota, CepEmissaoEHoraPelasMascaras) {
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_TRUE(NovaNota(*f));   // the CFOP typed brings the party's postal code: typed over after
  f->nav->Edit();
  const auto mostrado = [&f](const char* nome) { return f->findChild<QLineEdit*>(QLatin1String(nome))->displayText(); };
  Digitar(*f, "eCEP", "13010000");
  Digitar(*f, "eDatEmi", "14062026");
  Digitar(*f, "eDatSai", "15062026");
  Digitar(*f, "eHorSai", "0930");
  EXPECT_EQ(mostrado("eCEP"), "13010-000");
  EXPECT_EQ(mostrado("eDatEmi"), "14/06/2026");
  EXPECT_EQ(mostrado("eDatSai"), "15/06/2026");
  EXPECT_EQ(mostrado("eHorSai"), "09:30");
  Digitar(*f, "eHorSai", "17h45");   // a letter finds no place in the mask
  EXPECT_EQ(mostrado("eHorSai"), "17:45");
  ASSERT_TRUE(Postar(*f));
  EXPECT_EQ(Texto("select cep || '|' || to_char(datemi, 'DD/MM/YYYY') || '|' || to_char(datsai, 'DD/MM/YYYY') || "
                  "'|' || horsai from notfis"),
            "13010000|14/06/2026|15/06/2026|17:45");
  auto outro = Abrir<tCadNotFisNew>();
  EXPECT_EQ(outro->findChild<QLineEdit*>("eCEP")->displayText(), "13010-000");
  EXPECT_EQ(outro->findChild<QLineEdit*>("eDatEmi")->displayText(), "14/06/2026");
  EXPECT_EQ(outro->findChild<QLineEdit*>("eDatSai")->displayText(), "15/06/2026");
  EXPECT_EQ(outro->findChild<QLineEdit*>("eHorSai")->displayText(), "17:45");
}

TEST_F(FormNota, RecebidaDigitaONumeroEPodeSerAntiga) {
  auto f = Abrir<tCadNotFis>(QStringLiteral("T"));
  f->nav->Insert();
  EXPECT_TRUE(f->eCod->isEnabled());
  DigitarCabecalho(*f, "Fornecedor SA", "1102");
  Digitar(*f, "eDatEmi", "07/06/2026");
  dialogos.EsperarMensagem("Você precisa informar o número da nota fiscal.", 1);
  EXPECT_FALSE(Postar(*f));
  Digitar(*f, "eCod", "4455");
  EXPECT_TRUE(Postar(*f));
  EXPECT_EQ(Texto("select cod || '/' || proter || '/' || ent || '/' || clifor from notfis"), "4455/T/1/F");
  EXPECT_FALSE(f->eCod->isEnabled());
}

TEST_F(FormNota, NfceAutorizadaEditaDepoisDaPerguntaEGuardaODocumento) {
  Exec("insert into config (con, val) values ('ModNotFis', '65')");
  Exec("insert into notfis (c, cod, proter, mod, ser, cgcemi, razsoc, rua, cid, uf, cfop, natope, datemi, imp, can, "
       "sitnfe) values (1, 10, 'P', '65', '003', '11222333000181', 'Consumidor', 'Rua', 'Campinas', 'SP', '5102', "
       "'Venda', '2026-06-12', 1, 0, 3)");
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_EQ(f->p->FieldByName("Cod")->AsInteger(), 10);
  EXPECT_EQ(f->lSitNfe->text(), "Autorizado o Uso");
  dialogos.EsperarMensagem("Deseja Alterar?", 1);
  f->nav->Edit();
  ASSERT_EQ(f->p->State(), TDataSetState::dsEdit);
  Digitar(*f, "eRom", "R-77");
  EXPECT_TRUE(Postar(*f));
  EXPECT_EQ(Texto("select rom from notfis"), "R-77");
  dialogos.EsperarMensagem("Deseja Alterar?", 1);
  f->nav->Edit();
  Digitar(*f, "eRazSoc", "Outro nome");
  dialogos.EsperarMensagem("Nota Fiscal Eletrônica Autorizada", 1);
  EXPECT_FALSE(Postar(*f));
  f->p->Cancel();
  EXPECT_EQ(Texto("select razsoc from notfis"), "Consumidor");
  // The status writes pass the guards and the date limit.
  f->MudaStatusNotFis(1, 7, 0);
  EXPECT_EQ(Texto("select imp || '/' || sitnfe || '/' || can from notfis"), "1/7/0");
}

TEST_F(FormNota, NfeAutorizadaNaoEditaNemExclui) {
  NotaGravada(1, 10);
  Exec("update notfis set sitnfe = 3, imp = 1, datemi = '2026-06-07'");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem("Não é possível fazer alteração nesse tipo de nota fiscal", 1);
  Tentar([&] { f->nav->Edit(); });
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  // The deletion runs the cancellation instead, which needs the archive.
  dialogos.EsperarMensagem("Não foi encontrado o arquivo Xml.", 1);
  Tentar([&] { f->nav->Delete(); });
  EXPECT_EQ(Contar("select count(*) from notfis"), 1);
  f->MudaStatusNotFis(1, 5, 1);
  EXPECT_EQ(Texto("select imp || '/' || sitnfe || '/' || can from notfis"), "1/5/1");
}

TEST_F(FormNota, CanceladaAvisaComOMotivoDoArquivo) {
  NotaGravada(1, 10);
  Exec("update notfis set sitnfe = 5, can = 1, codnumchaace = '01234567'");
  auto f = Abrir<tCadNotFisNew>();
  const QString chave = f->eChaAceNfe->text();
  ASSERT_EQ(chave.size(), 44);
  QDir().mkpath(pasta->Arquivo("Db/xml/NFe"));
  QFile x(pasta->Arquivo("Db/xml/NFe/NFe" + chave + "-Can.Xml"));
  ASSERT_TRUE(x.open(QIODevice::WriteOnly));
  x.write("<xJust>Cliente desistiu da compra</xJust>\n");
  x.close();
  f->p->Refresh();
  EXPECT_TRUE(f->pAviCan->isVisibleTo(f.get()));
  EXPECT_EQ(f->eAviCan->text(), "Cliente desistiu da compra");
  dialogos.EsperarMensagem("Motivo: Cliente desistiu da compra", 1);
  Tentar([&] { f->nav->Edit(); });
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Nota Fiscal Eletrônica Cancelada");
  EXPECT_EQ(f->p->State(), TDataSetState::dsBrowse);
}

class ExclusaoNota : public FormNota {
protected:
  void SetUp() override {
    FormNota::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into mercador (cod, codbar, mer, estfis) values (7, '200', 'Meia', 10), (8, '300', 'Cinto', 10)");
    NotaGravada(1, 4);
    Exec("update notfis set imp = 1 where c = 1");
    NotaGravada(2, 5);
    Exec("update notfis set cfop = '5102/5405' where c = 2");
    Exec("insert into itenotfi (cod, cnotfis, codnotfis, codmer, qua, cfo) values "
         "(1, 2, 5, 7, 2, ''), (2, 2, 5, 8, 3, '5405'), (3, 2, 5, 7, 1.5, '5949'), (4, 2, 5, 8, 4, '5102')");
    Exec("insert into impnf (coditenotfis, codimp, valimp) values (1, 1, 1), (2, 1, 1), (4, 1, 1)");
    for (const char* sql : {"insert into decimp (cod, coditenotfis, num) values (9, 2, 'DI')",
                            "insert into decimpadi (coddecimp, num) values (9, 1)",
                            "insert into parnotfi (cnotfis, num, val) values (2, '1', 10)",
                            "insert into volnotfi (codnotfis, qua) values (2, 1)",
                            "insert into notfisref (cnotfis, chaace) values (2, 'x')",
                            "insert into notfismov (cnotfis, codtipmov, codmov) values (2, 2, 33)",
                            "insert into desimp (cnotfis, des) values (2, 'Frete')",
                            "insert into dadprorur (cnotfis, numnot) values (2, 3)",
                            "insert into volnotfi (codnotfis, qua) values (1, 9)"})
      Exec(QString::fromLatin1(sql));
  }
  QString Detalhes() {
    return Texto("select (select count(*) from itenotfi) || '/' || (select count(*) from impnf) || '/' || "
                 "(select count(*) from decimp) || '/' || (select count(*) from decimpadi) || '/' || "
                 "(select count(*) from parnotfi) || '/' || (select count(*) from volnotfi) || '/' || "
                 "(select count(*) from notfisref) || '/' || (select count(*) from notfismov) || '/' || "
                 "(select count(*) from desimp) || '/' || (select count(*) from dadprorur) || '/' || "
                 "(select count(*) from notfis)");
  }
};

TEST_F(ExclusaoNota, ExcluiANotaInteiraEDevolveOEstoque) {
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_EQ(f->p->FieldByName("Cod")->AsInteger(), 5);
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  f->nav->Delete();
  EXPECT_EQ(Detalhes(), "0/0/0/0/0/1/0/0/0/0/1");
  // Items without their own CFOP take the note's list, which moves nothing;
  // 5405 and 5102 move, 5949 does not.
  EXPECT_EQ(Texto("select string_agg(cod || '=' || estfis::float8, ',' order by cod) from mercador"), "7=10,8=17");
}

TEST_F(ExclusaoNota, FalhaNoTerceiroItemNaoMudaNada) {
  Exec("create function falha_item() returns trigger language plpgsql as "
       "$$ begin if old.cod = 3 then raise exception 'falha no item'; end if; return old; end $$");
  Exec("create trigger falha_item before delete on itenotfi for each row execute function falha_item()");
  auto f = Abrir<tCadNotFisNew>();
  const QString antes = Detalhes();
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  EXPECT_ANY_THROW(f->nav->Delete());
  QCoreApplication::processEvents();
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Detalhes(), antes);
  EXPECT_EQ(Texto("select string_agg(cod || '=' || estfis::float8, ',' order by cod) from mercador"), "7=10,8=10");
}

TEST_F(ExclusaoNota, SoAUltimaNotaPodeSerExcluida) {
  auto f = Abrir<tCadNotFisNew>();
  f->p->First();
  ASSERT_EQ(f->p->FieldByName("Cod")->AsInteger(), 4);
  Exec("update notfis set imp = 0 where c = 1");
  f->p->Refresh();
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("Não é possível excluir Nota Fiscal que não seja a última.", 1);
  Tentar([&] { f->nav->Delete(); });
  EXPECT_EQ(Contar("select count(*) from notfis"), 2);
}

// Another workstation authorises or prints the note, or numbers a later
// one, while this form shows the note as it read it: the deletion decides on
// the note as it is now (an authorised one goes to its cancellation, which
// needs the archive), refuses with the guard's words and keeps the note, its
// details and the stock.
TEST_F(ExclusaoNota, MudadaEmOutraEstacaoNaoEExcluida) {
  struct Caso {
    const char* outra;
    const char* mensagem;
  } casos[] = {
      {"update notfis set sitnfe = 3 where c = 2", "Não foi encontrado o arquivo Xml."},
      {"update notfis set imp = 1 where c = 2", "Nota Fiscal Impressa"},
      {"insert into notfis (c, cod, proter, mod, ser, cgcemi, datemi, imp, can) "
       "values (3, 6, 'P', '55', '001', '11222333000181', '2026-06-15', 0, 0)",
       "Não é possível excluir Nota Fiscal que não seja a última."},
  };
  const QString antes = Detalhes();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.outra);
    auto f = Abrir<tCadNotFisNew>();
    ASSERT_EQ(f->p->FieldByName("Cod")->AsInteger(), 5);
    OutraConexao()->ExecSQL(c.outra);
    dialogos.EsperarMensagem("Confirma Exclusão?", 1).EsperarMensagem(c.mensagem, 1);
    Tentar([&] { f->nav->Delete(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_FALSE(conexao->InTransaction());
    Exec("delete from notfis where c = 3");
    Exec("update notfis set sitnfe = null, imp = 0 where c = 2");
    EXPECT_EQ(Detalhes(), antes);
    EXPECT_EQ(Texto("select string_agg(cod || '=' || estfis::float8, ',' order by cod) from mercador"), "7=10,8=10");
  }
}

struct CasoLegenda {
  const char* modelo;
  const char* danfe;
  const char* enviar;
  const char* chave;
  const char* numero;
  bool impressa;   // the printed-note items stay
};

TEST_F(FormNota, LegendasEControlesPorModelo) {
  const CasoLegenda casos[] = {
      {"55", "DANFE", "Enviar NF-e", "NFe:", "Núm. Nota:", false},
      {"65", "DANFCE", "Enviar NFC-e", "NFCe:", "Núm. Nota:", false},
      {"01", "DANFSE", "Enviar NFS-e", "NFSe:", "Núm. RPS:", false},
      {"66", "DANFSE", "Enviar NFS-e", "NFSe:", "Núm. RPS:", true},
  };
  Exec("insert into config (con, val) values ('ModNotFis', '55')");
  // The printed-note items show once the fiscal-books module's report is installed.
  RegistrarFormulario("Trel_nota", [](QWidget* dono) { return new TForm(dono); });
  for (const CasoLegenda& c : casos) {
    SCOPED_TRACE(c.modelo);
    Exec(QStringLiteral("update config set val = '%1' where con = 'ModNotFis'").arg(QLatin1String(c.modelo)));
    auto f = Abrir<tCadNotFisNew>();
    EXPECT_EQ(f->DANFE1->text(), QString::fromUtf8(c.danfe));
    EXPECT_EQ(f->EnviarNFe1->text(), QString::fromUtf8(c.enviar));
    EXPECT_EQ(f->lChaAce->text(), QString::fromUtf8(c.chave));
    EXPECT_EQ(f->lCod->text(), QString::fromUtf8(c.numero));
    EXPECT_EQ(f->NotaFiscal1->isVisible(), c.impressa);
    EXPECT_EQ(f->DANFE1->isVisible(), !c.impressa);
    // Ctrl+P prints what the model prints: the printed note, or the DANFE.
    const QKeySequence ctrlP(QStringLiteral("Ctrl+P"));
    EXPECT_EQ(f->NotaFiscal1->shortcut() == ctrlP, c.impressa);
    EXPECT_EQ(f->DANFE1->shortcut() == ctrlP, !c.impressa);
    EXPECT_FALSE(f->eCodFor->isVisibleTo(f.get()));
  }
}

TEST_F(FormNota, SeriePorModeloERecebidasSemSerie) {
  Exec("insert into config (con, val) values ('ModNotFis', '01')");
  NotaGravada(1, 3);
  Exec("update notfis set mod = '01', ser = '004' where c = 1");
  auto f = Abrir<tCadNotFisNew>();
  // An empty SerNotFisSer gives no series condition.
  EXPECT_EQ(gSerNotFis, "");
  EXPECT_EQ(f->p->FieldByName("Cod")->AsInteger(), 3);
  f.reset();
  Exec("update config set val = '65' where con = 'ModNotFis'");
  f = Abrir<tCadNotFisNew>();
  EXPECT_EQ(gSerNotFis, "003");
  EXPECT_TRUE(f->p->IsEmpty());
  f.reset();
  Exec("update config set val = '55' where con = 'ModNotFis'");
  Exec("insert into notfis (c, cod, proter, mod, ser, cgcemi) values (5, 70, 'T', '55', '009', '11222333000181')");
  f = Abrir<tCadNotFisNew>(QStringLiteral("T"));
  EXPECT_EQ(f->p->FieldByName("Cod")->AsInteger(), 70);
}

// Confirmed without a model it is shown again; closing it closes the form
// (checked from the main menu in app/tests/janelas_test.cpp).
TEST_F(FormNota, DialogoDoModeloInsiste) {
  MudarDireito("CadNotFis.SolModNotFis", 1);
  tCadNotFisNew* aberto = nullptr;
  dialogos.EsperarModal("fModNotFis", [&aberto](QWidget&) {
    aberto->rgModNotFis->SetItemIndex(-1);
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Você deve escolher um modelo de nota fiscal.", 1);
  dialogos.EsperarModal("fModNotFis", [&aberto](QWidget&) {
    aberto->rgModNotFis->SetItemIndex(3);
    aberto->eOutMod->setText("x");
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Você escolheu a opção 'Outros' mas não informou o modelo.", 1);
  dialogos.EsperarModal("fModNotFis", [&aberto](QWidget&) {
    aberto->rgModNotFis->SetItemIndex(2);
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Não existem notas emitidas para esse modelo/serie", 1);
  auto f = std::make_unique<tCadNotFisNew>();
  aberto = f.get();
  f->Show();
  EXPECT_EQ(gModNotFis, "65");
  EXPECT_EQ(f->vPasNot, "NFCe");
}

// A user who never chose a model finds the installation's default chosen:
// confirming the dialog at once opens the form on it.
TEST_F(FormNota, DialogoDoModeloTrazOModeloPadrao) {
  MudarDireito("CadNotFis.SolModNotFis", 1);
  Exec("delete from config where con = 'ModNotFis'");
  Exec("insert into config (con, val) values ('ModNotFis', '65')");
  tCadNotFisNew* aberto = nullptr;
  int escolhido = -1;
  dialogos.EsperarModal("fModNotFis", [&](QWidget&) {
    escolhido = aberto->rgModNotFis->ItemIndex();
    return int(mrOk);
  });
  dialogos.EsperarMensagem("Não existem notas emitidas para esse modelo/serie", 1);
  auto f = std::make_unique<tCadNotFisNew>();
  aberto = f.get();
  f->Show();
  EXPECT_EQ(escolhido, 2);
  EXPECT_EQ(gModNotFis, "65");
}

TEST_F(FormNota, AssistenteOfereceAsOperacoesDoModelo) {
  MudarDireito("CadNotFis.AssOpeNotFis", 1);
  for (const char* modelo : {"65", "55"}) {
    Exec("delete from config where con = 'ModNotFis'");
    Exec(QStringLiteral("insert into config (con, val) values ('ModNotFis', '%1')").arg(QLatin1String(modelo)));
    tCadNotFisNew* aberto = nullptr;
    QStringList itens;
    dialogos.EsperarModal("fOpeNotFis", [&](QWidget&) {
      itens = aberto->rgOpe->Items();
      EXPECT_TRUE(aberto->rgOpe->Botao(0)->isEnabled());
      return int(mrCancel);
    });
    auto f = std::make_unique<tCadNotFisNew>();
    aberto = f.get();
    f->Show();
    EXPECT_EQ(itens.size(), QLatin1String(modelo) == QLatin1String("65") ? 4 : 6) << modelo;
  }
}

// "N° Nota Fiscal:" of the assistant is a look-up of the notes by number
// (F3), the party's name shown beside the number chosen or typed.
TEST_F(FormNota, AssistenteProcuraANotaComARazaoAoLado) {
  MudarDireito("CadNotFis.AssOpeNotFis", 1);
  Exec("delete from config where con = 'ModNotFis'");
  Exec("insert into config (con, val) values ('ModNotFis', '55')");
  Exec("insert into notfis (c, cod, proter, mod, ser, cgcemi, razsoc, imp) values "
       "(40, 501, 'P', '55', '001', '11222333000181', 'Bazar Azul Ltda', 1), "
       "(41, 502, 'P', '55', '001', '11222333000181', 'Loja Verde Ltda', 1)");
  IncorporarArquivosIni(QStringLiteral("NF"));   // the module's look-ups, as the start-up assembles them
  const AuxiliaresCampo antes = InstalarAuxiliaresCampo({});
  InstalarAuxiliaresCampoPadrao();   // as the program's start installs them
  QString escolhido, razao, digitada;
  tCadNotFisNew* aberto = nullptr;
  dialogos.EsperarModal("fOpeNotFis", [&](QWidget& w) {
    aberto->rgOpe->SetItemIndex(1);
    auto* numero = w.findChild<QLineEdit*>("eCodNotFis_n1");
    auto* nome = w.findChild<QLabel*>("lRazSocNotFis_n1");
    EXPECT_TRUE(nome->isVisibleTo(&w));
    dialogos.EsperarModal("FinGer", [](QWidget& busca) {
      auto* f = qobject_cast<TFinGer*>(&busca);
      if (!f || !f->DataSetAtual() || !f->DataSetAtual()->Locate("cod", 502)) return int(mrCancel);
      return int(mrOk);
    });
    numero->setFocus();
    QTest::keyClick(numero, Qt::Key_F3);
    escolhido = numero->text();
    razao = nome->text();
    numero->setText("501");
    digitada = nome->text();
    return int(mrCancel);
  });
  auto f = std::make_unique<tCadNotFisNew>();
  aberto = f.get();
  f->Show();
  InstalarAuxiliaresCampo(antes);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(escolhido, "502");
  EXPECT_EQ(razao, "Loja Verde Ltda");
  EXPECT_EQ(digitada, "Bazar Azul Ltda");
}

TEST_F(FormNota, FormularioAntigoMostraAsUltimasCemEAlargaNaBusca) {
  Exec("insert into notfis (cod, proter, mod, ser, cgcemi, imp) select g, 'P', '55', '001', '11222333000181', 1 "
       "from generate_series(1, 250) g");
  auto f = Abrir<tCadNotFis>();
  EXPECT_EQ(f->p->FieldByName("Cod")->AsInteger(), 250);
  EXPECT_EQ(f->p->RecordCount(), 100);
  f->eCodNot->setFocus();
  f->eCodNot->setText("20");
  QTest::keyClick(f->eCodNot, Qt::Key_Return);
  EXPECT_EQ(f->p->FieldByName("Cod")->AsInteger(), 20);
  EXPECT_EQ(f->p->RecordCount(), 250);
  // The newer form holds every note; a number of another series is not found.
  auto n = Abrir<tCadNotFisNew>();
  EXPECT_EQ(n->p->RecordCount(), 250);
  Exec("insert into notfis (cod, proter, mod, ser, cgcemi) values (999, 'P', '55', '002', '11222333000181')");
  n->eCodNot->setFocus();
  n->eCodNot->setText("999");
  QTest::keyClick(n->eCodNot, Qt::Key_Return);
  EXPECT_EQ(n->p->FieldByName("Cod")->AsInteger(), 250);
}

TEST_F(FormNota, ChaveDaRecebidaUsaOEstadoDaEmpresa) {
  Exec("insert into notfis (c, cod, proter, mod, ser, cgcemi, cgc, datemi) values "
       "(1, 321, 'T', '55', '001', '11222333000181', '33.000.167/0001-01', '2026-05-20')");
  auto f = Abrir<tCadNotFis>(QStringLiteral("T"));
  const QString chave = f->eChaAceNfe->text();
  ASSERT_EQ(chave.size(), 44);
  // State 35 (SP), 2605, the supplier's CNPJ, model 55, series 001, number,
  // emission 1 and the number as code, then modulo 11 over weights 2..9.
  const QString corpo = "35" "2605" "33000167000101" "55" "001" "000000321" "1" + chave.mid(35, 8);
  EXPECT_EQ(chave.left(43), corpo);
  int soma = 0, peso = 2;
  for (int i = 42; i >= 0; --i) {
    soma += corpo[i].digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  EXPECT_EQ(chave.right(1).toInt(), resto < 2 ? 0 : 11 - resto);
}

TEST_F(FormNota, FecharComTransacaoAbertaDesfazEAvisa) {
  QStringList avisos;
  auto anterior = FormNotaFiscal::InstalarAvisoIncidente(
      [&avisos](const QString& assunto, const QStringList& lista) { avisos << assunto << lista; });
  RegCli.Cadastro[EmpresaAtual].controle = "C77";
  auto f = Abrir<tCadNotFisNew>();
  conexao->StartTransaction();
  Exec("insert into notfis (cod, proter, mod) values (1, 'P', '55')");
  f->Close();
  FormNotaFiscal::InstalarAvisoIncidente(anterior);
  EXPECT_FALSE(conexao->InTransaction());
  EXPECT_EQ(Contar("select count(*) from notfis"), 0);
  ASSERT_EQ(avisos.size(), 3);
  EXPECT_EQ(avisos[0], "Erro 001 C77 ");
  EXPECT_TRUE(avisos[2].endsWith("log.ini"));
}

// "Emitir" of the assistant on the last note, with the send and the sale
// import of other parts replaced by fakes.
struct CasoEmitir {
  const char* nome;
  const char* sitNfe;      // the last note's status ("" none)
  int sitAposEnvio;        // what the send writes (-1: no send expected)
  const char* cfop;
  bool importa;            // UsaImpNotFis
  bool excluida;
  const char* mensagens;   // excerpts of the messages shown, "|" between
  int respostaUltima = 1;  // the answer to the last of them (2: "Não")
};

class EmitirNota : public FormNota {
protected:
  void SetUp() override {
    FormNota::SetUp();
    if (HasFatalFailure()) return;
    MudarDireito("CadNotFis.AssOpeNotFis", 1);
    FormNotaFiscal::InstalarAcaoNota(FormNotaFiscal::AcaoNota::EnviarNota, [this](FormNotaFiscal& f) {
      ++envios;
      f.MudaStatusNotFis(0, sitAposEnvio, 0);
    });
    FormNotaFiscal::InstalarAcaoNota(FormNotaFiscal::AcaoNota::ImportarVendaTs, [this](FormNotaFiscal& f) {
      ++importacoes;
      notasNaImportacao = f.p->RecordCount();
    });
  }
  void TearDown() override {
    FormNotaFiscal::InstalarAcaoNota(FormNotaFiscal::AcaoNota::EnviarNota, {});
    FormNotaFiscal::InstalarAcaoNota(FormNotaFiscal::AcaoNota::ImportarVendaTs, {});
    FormNota::TearDown();
  }
  // Opens the form and confirms "Emitir" in the assistant; the messages
  // expected after it are answered OK.
  std::unique_ptr<tCadNotFisNew> AbrirEEmitir(const QStringList& mensagens, int respostaUltima = 1) {
    tCadNotFisNew* aberto = nullptr;
    dialogos.EsperarModal("fOpeNotFis", [&aberto](QWidget&) {
      aberto->rgOpe->SetItemIndex(0);
      return int(mrOk);
    });
    for (int i = 0; i < mensagens.size(); ++i)
      dialogos.EsperarMensagem(mensagens[i], i + 1 == mensagens.size() ? respostaUltima : 1);
    auto f = std::make_unique<tCadNotFisNew>();
    aberto = f.get();
    f->Show();
    return f;
  }
  int envios = 0, importacoes = 0, notasNaImportacao = -1, sitAposEnvio = 0;
};

TEST_F(EmitirNota, UltimaNotaReenviadaOuExcluidaAntesDaImportacao) {
  const CasoEmitir casos[] = {
      {"em processo, falha ao reenviar", "1", 2, "5102", true, true,
       "em processo na Receita Estadual|não conseguiu validar a nota fiscal abaixo"},
      {"em processo, autorizada ao reenviar", "1", 3, "5102", true, false, "em processo na Receita Estadual"},
      {"em processo, sem importação", "1", 2, "5102", false, false, "em processo na Receita Estadual"},
      {"em processo, importação (CFOP 3)", "1", 2, "3102", true, false, "em processo na Receita Estadual"},
      {"falha na validação", "2", -1, "5102", true, true, "Deseja excluí-la?"},
      {"em digitação", "", -1, "5102", true, true, "Deseja excluí-la?"},
      {"em digitação, mantida pelo usuário", "", -1, "5102", true, false, "Deseja excluí-la?", 2},
      {"em digitação, exportação (CFOP 7)", "", -1, "7102", true, false, ""},
      {"autorizada", "3", -1, "5102", true, false, ""},
  };
  for (const CasoEmitir& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("delete from notfis");
    Exec("delete from config where con = 'UsaImpNotFis'");
    Exec(QStringLiteral("insert into config (con, val) values ('UsaImpNotFis', '%1')").arg(c.importa ? 1 : 0));
    NotaGravada(1, 4);
    Exec("update notfis set imp = 1");
    NotaGravada(2, 5);
    conexao->ExecSQL("update notfis set sitnfe = nullif($1, '')::smallint, cfop = $2, valliq = 150 where c = 2",
                {QString::fromUtf8(c.sitNfe), QString::fromUtf8(c.cfop)});
    envios = importacoes = 0, notasNaImportacao = -1, sitAposEnvio = c.sitAposEnvio;
    const QStringList mensagens = QString::fromUtf8(c.mensagens).split(u'|', Qt::SkipEmptyParts);
    const size_t antes = dialogos.Pedidos().size();
    auto f = AbrirEEmitir(mensagens, c.respostaUltima);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(envios, c.sitAposEnvio >= 0 ? 1 : 0);
    EXPECT_EQ(Contar("select count(*) from notfis where c = 2"), c.excluida ? 0 : 1);
    EXPECT_EQ(importacoes, c.importa ? 1 : 0);
    if (c.importa) {
      EXPECT_EQ(notasNaImportacao, c.excluida ? 1 : 2) << "the import comes after";
    }
    if (!mensagens.isEmpty() && dialogos.Pedidos().size() > antes + 1) {
      EXPECT_TRUE(dialogos.Pedidos()[antes + 1].texto.endsWith("||Código: 5|Cliente: Ana|Valor: 150"));
    }
    f.reset();
  }
}

// Two companies in one database: "Emitir" looks after this company's last
// note, not the other's with a higher number.
TEST_F(EmitirNota, UltimaNotaEDaEmpresaDoFormulario) {
  Exec("insert into config (con, val) values ('UsaImpNotFis', '1')");
  NotaGravada(1, 4);
  NotaGravada(2, 9);
  Exec("update notfis set cgcemi = '99888777000166', razsoc = 'Outra' where c = 2");
  auto f = AbrirEEmitir({QStringLiteral("Deseja excluí-la?")});
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(dialogos.Pedidos().back().texto.contains("||Código: 4|Cliente: Ana"));
  EXPECT_EQ(Contar("select count(*) from notfis where c = 1"), 0);
  EXPECT_EQ(Contar("select count(*) from notfis where c = 2"), 1);
}

// The older form's window of the last 100 numbers is counted over this
// company's notes of the series: another company's higher numbers, or
// another series', do not hide them.
TEST_F(FormNota, JanelaDeNumerosDaEmpresaEDaSerie) {
  NotaGravada(1, 5);
  NotaGravada(2, 500);
  NotaGravada(3, 700);
  Exec("update notfis set cgcemi = '99888777000166' where c = 2");
  Exec("update notfis set ser = '002' where c = 3");
  auto f = Abrir<tCadNotFis>();
  EXPECT_EQ(f->p->RecordCount(), 1);
  EXPECT_EQ(f->p->FieldByName("Cod")->AsInteger(), 5);
}

TEST_F(FormNota, TransportadoraDigitadaPeloCodigo) {
  Exec("insert into cidade (cod, cid, uf) values (3, 'Sorocaba', 'SP')");
  Exec("insert into forneced (cod, raz, rua, cgc, ins, codcid) values "
       "(7, 'Transportadora Rapida de Cargas Pesadas e Leves do Interior', 'Av. B, 5', '44.555.666/0001-77', "
       "'123456', 3), (8, 'Frete Sem Cidade', 'Rua C', '', 'ISENTO', null)");
  auto f = Abrir<tCadNotFisNew>();
  EXPECT_TRUE(f->eCodFor_ntra->isReadOnly());
  f->nav->Insert();
  DigitarCabecalho(*f, QStringLiteral("Ana Ltda"), QStringLiteral("5102"));
  EXPECT_FALSE(f->eCodFor_ntra->isReadOnly());
  for (const char* nada : {"x", "99"}) {
    Digitar(*f, "eCodFor_ntra", QLatin1String(nada));
    EXPECT_TRUE(f->p->FieldByName("Tra")->IsNull()) << nada;
  }
  Digitar(*f, "eCodFor_ntra", "7");
  ASSERT_TRUE(Postar(*f));
  EXPECT_EQ(Texto("select tra || '|' || endtra || '|' || cgctra || '|' || insesttra || '|' || cidtra || '|' || "
                  "uftra from notfis"),
            "Transportadora Rapida de Cargas Pesadas e Leves do|Av. B, 5|44.555.666/0001-77|123456|Sorocaba|SP");
  EXPECT_EQ(f->eCodFor_ntra->text(), "");
  // A carrier without a city leaves the note's transport city as it was.
  f->nav->Edit();
  Digitar(*f, "eCodFor_ntra", "8");
  ASSERT_TRUE(Postar(*f));
  EXPECT_EQ(Texto("select tra || '|' || insesttra || '|' || cidtra from notfis"), "Frete Sem Cidade|ISENTO|Sorocaba");
}

TEST_F(FormNota, GradeDeNcmEditaSoONcmComMascara) {
  auto f = Abrir<tCadNotFisNew>();
  TabelaMemoria& t = *f->tAceNcm;
  t.Append();
  t.FieldByName("Cod")->SetAsInteger(7);
  t.FieldByName("Mer")->SetAsString("Meia");
  t.FieldByName("CodIte")->SetAsInteger(31);
  t.Post();
  f->pLeiTra->show();   // as its warning dialog shows it
  tDbGridNew& g = *f->tDbGridNew2;
  EXPECT_EQ(g.Modelo()->headerData(g.ColunaDoCampo("Ncm"), Qt::Horizontal, Qt::DisplayRole).toString(), "NCM Atual");
  auto clicar = [&g](const char* campo) {
    const QModelIndex i = g.model()->index(0, g.ColunaDoCampo(QLatin1String(campo)));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(i).center());
    return i;
  };
  clicar("Mer");
  EXPECT_TRUE(g.ReadOnly());
  const QModelIndex ncm = clicar("Ncm");
  ASSERT_FALSE(g.ReadOnly());
  EXPECT_EQ(t.FieldByName("Ncm")->EditMask, "9999.99.99;1;_");
  g.edit(ncm);
  auto* editor = g.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->inputMask().isEmpty());
  QTest::keyClicks(editor, "61091000");
  EXPECT_EQ(editor->displayText(), "6109.10.00");
  QTest::keyClick(editor, Qt::Key_Return);
  clicar("Mer");
  EXPECT_TRUE(g.ReadOnly());
  // The typed NCM reaches the row, with the mask's literals.
  if (t.Editando()) t.Post();
  t.First();
  EXPECT_EQ(t.FieldByName("Ncm")->AsString(), "6109.10.00");
}

TEST_F(FormNota, SelecaoDeEnvioEmMemoria) {
  auto f = Abrir<tCadNotFisNew>();
  TabelaMemoria& t = *f->tNotFisEnv;
  EXPECT_EQ(t.FieldByName("Sel")->DataType(), TFieldType::ftBoolean);
  EXPECT_FALSE(t.FieldByName("cNotFis")->Visible);
  EXPECT_EQ(t.FieldByName("CodNotFis")->DisplayLabel, "Nota");
  EXPECT_EQ(t.FieldByName("RazSoc")->DisplayLabel, "Razão Social");
  t.Append();
  t.FieldByName("RazSoc")->SetAsString("Ana");
  t.FieldByName("ValLiq")->SetAsFloat(1234.56);
  t.Post();
  // The posted row is the current one.
  EXPECT_EQ(t.RecNo(), 1);
  EXPECT_EQ(t.RecordCount(), 1);
  ASSERT_EQ(t.FieldByName("RazSoc")->AsString(), "Ana");
  EXPECT_EQ(t.FieldByName("ValLiq")->DisplayText(), "1.234,56");
  EXPECT_EQ(Contar("select count(*) from notfis"), 0);
}

TEST_F(FormNota, ObservacaoDosItensSoQuandoODicionarioADeclara) {
  Exec("alter table itenotfi add column obs character varying(200)");
  NotaGravada(1, 10);
  Exec("insert into itenotfi (cnotfis, codnotfis, mer, obs) values (1, 10, 'Meia', 'cor azul')");
  auto f = Abrir<tCadNotFisNew>();
  ASSERT_NE(f->qIte->FindField("obs"), nullptr);
  EXPECT_EQ(f->qIte->FieldByName("obs")->DataType(), TFieldType::ftString);
  f.reset();
  GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("IteNotFi.Campos"), QStringLiteral("Obs"),
                 QStringLiteral("character varying(200)"));
  f = Abrir<tCadNotFisNew>();
  EXPECT_EQ(f->qIte->FieldByName("obs")->DataType(), TFieldType::ftMemo);
  EXPECT_EQ(f->qIte->FieldByName("obs")->DisplayText(), "cor azul");
  f->tIteNot->Open();
  EXPECT_EQ(f->tIteNot->FieldByName("obs")->DataType(), TFieldType::ftMemo);
}

}  // namespace
