// test-label: db
// The party registers around their designed panels: the installation's tab
// sheets and dictionary fields, the customer's detail grids, the guide's
// number while browsing, the list's column layout kept on close, and the
// record sheets that the shipped layouts print.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>

#include <QAction>
#include <QDate>
#include <QHeaderView>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>

#include "business/colunas_grade.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbgrid_new.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/cadfor.h"
#include "masterdata/parties/cadven.h"
#include "masterdata/parties/registro.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

// Lines of \ini\telas.ini: section, key, value.
void TelasPastasParceiros(std::initializer_list<std::array<const char*, 3>> linhas) {
  TPerfil telas(QStringLiteral("\\ini\\telas.ini"));
  for (const auto& l : linhas) telas.WriteString(l[0], l[1], QString::fromUtf8(l[2]));
}

// The scroll box a control sits on.
QString CaixaDoControlePastas(const QWidget* w) {
  for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (qobject_cast<const QScrollArea*>(p)) return p->objectName();
  return {};
}

class PastasParceiros : public BancoParceiros {};

TEST_F(PastasParceiros, FolhasDaInstalacaoComCamposDoDicionario) {
  TelasPastasParceiros({{"cadCliGen.layout.Pastas", "1", "Principal"},
         {"cadCliGen.layout.Pastas", "2", "Pessoais"},
         {"cadCliGen.layout", "UfRg", "134,8,40,24,sb2"},
         {"cadCliGen.layout", "eRaz", "108,36,360,22,sbDad2"},
         {"cadCliGen.layout", "eCodGui", "300,64,80,22,sbDad2"}});
  Exec("insert into cliente (cod, raz, ativo) values (1, 'Ana', 1)");
  tcadCliGen f;
  ASSERT_FALSE(f.Pastas.pgDad->isHidden());
  QStringList folhas;
  for (int i = 0; i < f.Pastas.pgDad->count(); ++i) folhas << f.Pastas.pgDad->tabText(i);
  EXPECT_EQ(folhas, (QStringList{"1 Principal", "2 Pessoais", "99 Novos Campos"}));
  // The designed controls are on the first sheet; the view menu turns the sheets.
  EXPECT_EQ(CaixaDoControlePastas(f.eRaz), "sbDad2");
  EXPECT_EQ(f.eCodGui->pos(), QPoint(300, 64));
  QAction* mi2 = f.findChild<QAction*>("mi2");
  ASSERT_NE(mi2, nullptr);
  mi2->trigger();
  EXPECT_EQ(f.Pastas.pgDad->currentIndex(), 1);
  // A dictionary field: where the layout puts it, or on the new fields' sheet.
  auto* ufRg = f.findChild<TDBEdit*>("UfRg");
  ASSERT_NE(ufRg, nullptr);
  EXPECT_EQ(CaixaDoControlePastas(ufRg), "sb2");
  auto* email = f.findChild<TDBEdit*>("email");
  ASSERT_NE(email, nullptr);
  EXPECT_EQ(CaixaDoControlePastas(email), "sb99");
  f.nav->Edit();
  Digitar(email, "ana@exemplo.com");
  Digitar(ufRg, "RN");
  f.nav->Post();
  EXPECT_EQ(Texto("select trim(email) || ' ' || ufrg from cliente where cod = 1"), "ana@exemplo.com RN");
}

TEST_F(PastasParceiros, SemFolhasOsCamposNovosVemAbaixoDosDesenhados) {
  Exec("insert into cliente (cod, raz, ativo) values (1, 'Ana', 1)");
  tcadCliGen f;
  EXPECT_TRUE(f.Pastas.pgDad->isHidden());
  auto* limite = f.findChild<TDBEdit*>("LimCre");
  ASSERT_NE(limite, nullptr);
  EXPECT_EQ(CaixaDoControlePastas(limite), "sbDad2");
  int fundo = 0;
  for (QWidget* w : {static_cast<QWidget*>(f.eCodGui), static_cast<QWidget*>(f.eNumFicGui), static_cast<QWidget*>(f.rgPes)})
    fundo = std::max(fundo, w->y());
  EXPECT_GT(limite->y(), fundo);
  // The street line and the fields the designed form keeps hidden get no editor of their own.
  EXPECT_EQ(f.findChild<QWidget*>("Rua"), nullptr);
  EXPECT_EQ(f.findChild<QWidget*>("ativo"), nullptr);
  tcadFor fornecedor;
  for (const char* oculto : {"CodCFO", "DesPad", "Ipi", "Fre", "Pes"})
    EXPECT_EQ(fornecedor.findChild<QWidget*>(oculto), nullptr) << oculto;
  EXPECT_TRUE(fornecedor.Pastas.pgDad->isHidden());
  tcadVen vendedor;
  EXPECT_EQ(vendedor.findChild<QWidget*>("ven"), nullptr);
}

TEST_F(PastasParceiros, FolhasDoFornecedorEDoVendedor) {
  TelasPastasParceiros({{"cadFor.layout.Pastas", "1", "Dados"},
         {"cadFor.layout.Pastas", "2", "Compras"},
         {"cadFor.layout", "eDes1", "8,8,60,22,sb2"},
         {"cadVen.layout.Pastas", "1", "Dados"}});
  Exec("insert into forneced (cod, raz, ativo) values (1, 'Fornece', 1)");
  tcadFor f;
  EXPECT_EQ(f.Pastas.pgDad->count(), 3);
  EXPECT_EQ(CaixaDoControlePastas(f.eDes1), "sb2");
  EXPECT_EQ(CaixaDoControlePastas(f.eRaz), "sb99");   // no place of its own under sheets: the new fields' sheet
  tcadVen v;
  EXPECT_EQ(v.Pastas.pgDad->count(), 2);
  EXPECT_EQ(v.Pastas.pgDad->tabText(1), "99 Novos Campos");
}

TEST_F(PastasParceiros, GradeDeDetalheSegueOCliente) {
  TelasPastasParceiros({{"cadCliGen.layout.tabelas", "recado", "codpes"}});
  Exec("insert into cliente (cod, raz, ativo) values (1, 'Ana', 1), (2, 'Bia', 1)");
  Exec("insert into recado (codpes, tip, obs, sta) values (1, 'c', 'um', 0), (1, 'c', 'dois', 0), (2, 'c', 'tres', 0)");
  tcadCliGen f;
  auto* grade = f.findChild<tDbGridNew*>("grirecado");
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(CaixaDoControlePastas(grade), "sbDad2");
  ASSERT_TRUE(f.p->Locate("cod", 1));
  EXPECT_EQ(grade->Modelo()->rowCount(), 2);
  ASSERT_TRUE(f.p->Locate("cod", 2));
  EXPECT_EQ(grade->Modelo()->rowCount(), 1);
}

// A detail table whose product code the dictionary relates to the
// products: its grid shows the product's name beside the code, titled by
// the products' caption, row by row; the key and the link stay hidden.
TEST_F(PastasParceiros, GradeDeDetalheMostraONomeDoCodigoRelacionado) {
  TelasPastasParceiros({{"cadCliGen.layout.tabelas", "recado", "codpes"}});
  TPerfil(QStringLiteral("\\ini\\tabelas.ini"))
      .WriteString("recado.relacionamentos", "Mercador", "Mercador.Cod=recado.CodMer|Mer");
  Exec("insert into mercador (cod, codbar, mer) values (5, 'CAN', 'Caneta azul'), (6, 'LAP', 'Lápis')");
  Exec("insert into cliente (cod, raz, ativo) values (1, 'Ana', 1)");
  Exec("insert into recado (codpes, codmer, tip, obs, sta) values (1, 6, 'c', 'um', 0), (1, 5, 'c', 'dois', 0), "
       "(1, null, 'c', 'tres', 0)");
  tcadCliGen f;
  auto* grade = f.findChild<tDbGridNew*>("grirecado");
  ASSERT_NE(grade, nullptr);
  ASSERT_TRUE(f.p->Locate("cod", 1));
  TDBGridModelo* m = grade->Modelo();
  int codigo = -1, nome = -1;
  QStringList colunas;
  for (int c = 0; c < m->columnCount(); ++c) {
    colunas << m->NomeColuna(c).toLower();
    if (colunas.back() == "codmer") codigo = c;
    if (colunas.back() == "fieldlookup_codmer_mer") nome = c;
  }
  ASSERT_GE(codigo, 0) << colunas.join(',').toStdString();
  ASSERT_GE(nome, 0) << colunas.join(',').toStdString();
  EXPECT_EQ(m->headerData(nome, Qt::Horizontal, Qt::DisplayRole).toString(), "Descrição");
  EXPECT_FALSE(colunas.contains("codpes"));
  EXPECT_FALSE(colunas.contains("cod"));
  QStringList linhas;
  for (int l = 0; l < m->rowCount(); ++l)
    linhas << m->index(l, codigo).data().toString() + "=" + m->index(l, nome).data().toString();
  linhas.sort();
  EXPECT_EQ(linhas, (QStringList{"5=Caneta azul", "6=Lápis", "="}));
}

TEST_F(PastasParceiros, GuiaMostraONumeroNavegandoEOCodigoEditando) {
  Exec("insert into guia (cod, numgui, gui) values (2, '1.2-3', 'Guia Norte'), (3, '4.5-6', 'Guia Sul')");
  Exec("insert into cliente (cod, raz, codgui, ativo) values (1, 'Ana', 2, 1)");
  tcadCliGen f;
  ASSERT_TRUE(f.p->Locate("cod", 1));
  EXPECT_EQ(f.eCodGui->text(), "1.2-3");
  EXPECT_TRUE(f.eCodGui->isReadOnly());
  f.nav->Edit();
  EXPECT_EQ(f.eCodGui->text(), "2");
  EXPECT_FALSE(f.eCodGui->isReadOnly());
  Digitar(f.eCodGui, "3");
  f.nav->Post();
  EXPECT_EQ(Contar("select codgui from cliente where cod = 1"), 3);
  EXPECT_EQ(f.eCodGui->text(), "4.5-6");
  EXPECT_EQ(f.eGui->text(), "Guia Sul");
}

TEST_F(PastasParceiros, ColunasDaListaGuardadasAoFecharQuandoMovidas) {
  RegistrarFormulariosParceiros();
  {
    // The list's notice was shown often enough already.
    TPerfil config(QStringLiteral("\\ini\\config.ini"));
    config.WriteString("geral." + Pg.gCodUsuario, "Lista.NumAvi", "5");
    config.WriteString("geral." + Pg.gCodUsuario, "Lista.UltUso", QDate::currentDate().toString("dd/MM/yyyy"));
  }
  Exec("insert into cliente (cod, raz, ativo) values (1, 'Ana', 1)");
  const QString secao = "cadCliGen.Lista.PosicaoLargura." + Pg.gCodUsuario;
  auto abrir = [] { return QPointer<tcadCliGen>(qobject_cast<tcadCliGen*>(CriarFormulario("tcadCliGen"))); };
  auto fechar = [](QPointer<tcadCliGen>& f) {
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  auto campoNaFrente = [](tcadCliGen& f) {
    const TField* campo = f.DBGrid1->Modelo()->Campo(f.DBGrid1->horizontalHeader()->logicalIndex(0));
    return campo ? campo->FieldName() : QString();
  };
  QPointer<tcadCliGen> f = abrir();
  ASSERT_TRUE(f);
  f->Lista1->trigger();   // the list, with its columns
  const QString primeiro = campoNaFrente(*f);
  ASSERT_FALSE(primeiro.isEmpty());
  fechar(f);
  EXPECT_TRUE(TPerfil(QStringLiteral("\\ini\\telas.ini")).ReadSection(secao).isEmpty());   // nothing moved

  f = abrir();   // the list again, as the user left it
  ASSERT_TRUE(f);
  ASSERT_TRUE(f->Lista1->isChecked());
  QHeaderView* cabecalho = f->DBGrid1->horizontalHeader();
  cabecalho->moveSection(cabecalho->visualIndex(2), 0);
  const QString movido = campoNaFrente(*f);
  ASSERT_NE(movido, primeiro);
  f->Lista1->trigger();   // back to the record: the columns go, their order is kept
  fechar(f);
  EXPECT_EQ(TPerfil(QStringLiteral("\\ini\\telas.ini")).ReadSection(secao).value(0), movido);

  f = abrir();
  ASSERT_TRUE(f);
  f->Lista1->trigger();
  EXPECT_EQ(campoNaFrente(*f), movido);
  f->p->Refresh();   // reloaded, the order holds
  EXPECT_EQ(campoNaFrente(*f), movido);
  fechar(f);
}

// The texts a preview page shows.
QStringList TextosDaPaginaFicha(const tRelSof1& r) {
  QStringList textos;
  if (r.Paginas().empty()) return textos;
  for (const QString& linha : SaidasGravadas::Ler(r.Paginas()[0]))
    if (linha.startsWith("texto ")) textos << linha.section('"', 1, 1);
  return textos;
}

TEST_F(PastasParceiros, FichasDosLayoutsEntregues) {
  RegCli.Cadastro[EmpresaAtual].Razao = "Loja Central Ltda";
  Exec("insert into cliente (cod, raz, fan, cgc, rua, bai, cep, fon, email, ativo) values "
       "(1, 'Ana Souza', 'Ana', '111.444.777-35', 'Rua B, 5', 'Centro', '59000000', '84 3211-0000', 'ana@exemplo.com', 1)");
  Exec("insert into forneced (cod, raz, fan, cgc, rua, fon, ativo) values (1, 'Fornece Ltda', 'Fornece', "
       "'11.222.333/0001-81', 'Av C, 9', '81 3000-0000', 1)");
  struct Ficha {
    std::function<void()> imprimir;
    QStringList esperados;
  };
  tcadCliGen c;
  tcadFor f;
  const Ficha fichas[] = {
      {[&c] { c.Ficha1->trigger(); },
       {"Loja Central Ltda", "Ficha de Cliente", "Razão Social:", "Ana Souza", "111.444.777-35", "Rua B, 5", "Centro",
        "84 3211-0000", "ana@exemplo.com"}},
      {[&f] { f.Ficha1->trigger(); },
       {"Loja Central Ltda", "Ficha de Fornecedor", "Fornece Ltda", "11.222.333/0001-81", "Av C, 9", "81 3000-0000"}},
  };
  for (const Ficha& ficha : fichas) {
    QStringList vistos;
    dialogos.EsperarModal("tRelSof1", [&vistos](QWidget& w) {
      vistos = TextosDaPaginaFicha(static_cast<tRelSof1&>(w));
      return int(mrOk);
    });
    ficha.imprimir();
    for (const QString& e : ficha.esperados) EXPECT_TRUE(vistos.contains(e)) << e.toStdString() << "\n" << vistos.join('|').toStdString();
    EXPECT_FALSE(vistos.contains("campo"));   // every field the layouts name exists
  }
}

}  // namespace
