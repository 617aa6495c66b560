// test-label: db
// The keys the main menu's rows check are in the seeded catalogue.
#include <QKeyEvent>
#include <QListWidget>
#include <QMultiHash>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "app/tests/janelas_teste.h"
#include "foundation/sessao/sessao.h"
#include "shell/cadusu.h"

namespace {

// Every key a menu entry checks before it opens is in the catalogue a
// fresh installation seeds, with the modules as it has them and with them
// all on.
class ChavesDoMenu : public JanelasDoMenu {
protected:
  // The keys the row checks: its own, the form's (class without the first
  // letter) when the dispatcher opens it, its twin's, the area's right, and
  // the generic register's for rows and entries that open one.
  static QStringList ChavesDaLinha(const ItemMenuPrincipal& item) {
    QStringList chaves;
    const QString chave = QString::fromUtf8(item.chave);
    switch (item.como) {
      case Abertura::Despachante:
        chaves << QString::fromUtf8(item.classe).mid(1);
        if (*item.classeGemea) chaves << QString::fromUtf8(item.classeGemea).mid(1);
        [[fallthrough]];
      case Abertura::ModalChave:
      case Abertura::Janela:
      case Abertura::ModalArea:
        if (!chave.isEmpty()) chaves << chave;
        if (*item.chaveAntes) chaves << QString::fromUtf8(item.chaveAntes);
        break;
      case Abertura::Comando:
        if (QLatin1String(item.classe) == QLatin1String("TabelaGenerica"))
          chaves << ChaveTabelaGenerica(QString::fromUtf8(item.nome));
        break;
      default:
        break;
    }
    return chaves;
  }

  // The keys the item itself checks as it opens: its own, its generic
  // register's, the dispatched form's.
  static QStringList ChavesConferidasPeloItem(const ItemMenuPrincipal& item) {
    QStringList chaves;
    if (item.como == Abertura::ModalArea) return chaves;
    if (*item.chave) chaves << QString::fromUtf8(item.chave);
    if (item.como == Abertura::Comando && QLatin1String(item.classe) == QLatin1String("TabelaGenerica"))
      chaves << ChaveTabelaGenerica(QString::fromUtf8(item.nome));
    else if (item.como == Abertura::Despachante)
      chaves << QString::fromUtf8(item.classe).mid(1);
    return chaves;
  }

  // Every item the menu shows is found in the rights tree by the menu's
  // words: a row of its key under a menu of its path, reading its caption
  // whole (then the submenus between that menu and it).
  void ConferirArvorePeloMenu(const TcadUsu& cadastro) {
    std::set<QString> catalogo;
    for (const DireitoCatalogo& d : LerCatalogo()) catalogo.insert(d.cad.toLower());
    QMultiHash<QString, QStringList> linhas;   // key -> {module, row}
    for (int m = 0; m < cadastro.tv->topLevelItemCount(); ++m)
      for (int i = 0; i < cadastro.tv->topLevelItem(m)->childCount(); ++i) {
        const QTreeWidgetItem* no = cadastro.tv->topLevelItem(m)->child(i);
        linhas.insert(no->data(0, Qt::UserRole + 1).toString().toLower(),
                      {cadastro.tv->topLevelItem(m)->text(0), no->text(0)});
      }
    const auto acha = [&](const QString& chave, const QStringList& caminho) {
      for (const QStringList& l : linhas.values(chave.toLower())) {
        const qsizetype area = caminho.indexOf(l[0]);
        if (area < 0 || area == caminho.size() - 1) continue;
        const QStringList abaixo = caminho.mid(area + 1);
        // The caption alone, or followed by the submenus it stands in.
        const QString nome = abaixo.last() + (abaixo.size() > 1 ? QStringLiteral(" - ") + abaixo.mid(0, abaixo.size() - 1).join(QStringLiteral(" > ")) : QString());
        if (l[1] == nome || l[1] == abaixo.last()) return true;
      }
      return false;
    };
    QStringList faltam;
    int conferidos = 0;
    const auto conferir = [&](QAction* acao, const QString& chave) {
      if (chave.contains(u'.') || !catalogo.count(chave.toLower())) return;
      ++conferidos;
      const QString caminho = CaminhoDaAcao(acao);
      if (!acha(chave, caminho.split(QStringLiteral(" > "))))
        faltam << caminho + QStringLiteral(" (") + chave + QStringLiteral("): ") +
                      [&] {
                        QStringList vistas;
                        for (const QStringList& l : linhas.values(chave.toLower())) vistas << l.join(QStringLiteral(" > "));
                        return vistas.join(QStringLiteral(" | "));
                      }();
    };
    for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
      QAction* acao = AcaoDaLinha(*janela, item);
      if (!acao || !VisivelNoMenu(acao)) continue;
      for (const QString& chave : ChavesConferidasPeloItem(item)) conferir(acao, chave);
    }
    for (QAction* a : EntradasDaTabelaMenu())
      if (VisivelNoMenu(a)) conferir(a, ChaveTabelaGenerica(a->objectName().mid(2)));
    EXPECT_GT(conferidos, 150);
    EXPECT_TRUE(faltam.isEmpty()) << faltam.size() << "\n" << faltam.join(u'\n').toStdString();
  }

  void ConferirChaves() {
    std::set<QString> catalogo;
    for (const DireitoCatalogo& d : LerCatalogo()) catalogo.insert(d.cad.toLower());
    QStringList faltam;
    auto conferir = [&](const QString& caminho, const QString& chave) {
      if (!catalogo.count(chave.toLower())) faltam << caminho + QStringLiteral(": ") + chave;
    };
    for (const ItemMenuPrincipal& item : ItensMenuPrincipal())
      if (ItemDisponivel(item))
        for (const QString& c : ChavesDaLinha(item)) conferir(SemMnemonico(item.caminho), c);
    int entradas = 0;
    for (QAction* a : EntradasDaTabelaMenu()) {
      ++entradas;
      const QString chave = ChaveTabelaGenerica(a->objectName().mid(2));
      for (const QString& c : {chave, chave + ".Ins", chave + ".Alt", chave + ".Exc"}) conferir(CaminhoDaAcao(a), c);
    }
    EXPECT_GT(entradas, 10);   // the dictionary's table menu was built
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join("\n").toStdString();
  }
};

TEST_F(ChavesDoMenu, CadaChaveDoMenuEstaNoCatalogo) {
  Iniciar();
  if (HasFatalFailure()) return;
  ConferirChaves();
  // The generic register of the income-statement lines opens for the
  // supervisor who holds every right.
  EXPECT_TRUE(VerificarAcesso(ChaveTabelaGenerica(QStringLiteral("DemResExe")), false));
}

TEST_F(ChavesDoMenu, CadaChaveDoMenuEstaNoCatalogoComOsModulosLigados) {
  LigarModulos();
  if (HasFatalFailure()) return;
  Iniciar();
  if (HasFatalFailure()) return;
  ConferirChaves();
}

// Every right of the catalogue can be reached in the user register, with
// the modules all on: the tree has the form row whose list holds it (a
// right without one could never be granted).  The sale contract's monthly
// readjustment is under the menu the contract is reached from, by its
// caption.
TEST_F(ChavesDoMenu, CadaDireitoTemSeuFormularioNaArvoreDoCadastroDeUsuarios) {
  LigarModulos();
  if (HasFatalFailure()) return;
  Iniciar();
  if (HasFatalFailure()) return;
  TcadUsu cadastro;
  QStringList formularios;
  QStringList reajuste;
  for (int m = 0; m < cadastro.tv->topLevelItemCount(); ++m)
    for (int i = 0; i < cadastro.tv->topLevelItem(m)->childCount(); ++i) {
      const QTreeWidgetItem* no = cadastro.tv->topLevelItem(m)->child(i);
      const QString chave = no->data(0, Qt::UserRole + 1).toString();
      formularios << chave.toUpper() + u'.';
      if (chave == QLatin1String("MovReaPar")) reajuste << no->parent()->text(0) + QStringLiteral(" > ") + no->text(0);
    }
  QStringList faltam;
  int direitos = 0;
  for (const DireitoCatalogo& d : LerCatalogo()) {
    if (!d.cad.contains(u'.')) continue;
    ++direitos;
    if (std::none_of(formularios.cbegin(), formularios.cend(),
                     [&](const QString& f) { return d.cad.toUpper().contains(f); }))
      faltam << d.cad;
  }
  EXPECT_GT(direitos, 100);
  EXPECT_TRUE(faltam.isEmpty()) << faltam.join(u' ').toStdString();
  EXPECT_EQ(reajuste, QStringList{QStringLiteral("Cadastros > Reajuste Mensal do Contrato de Venda")});
  ConferirArvorePeloMenu(cadastro);
}

// A window is found in the rights tree under the name and the area the
// menu shows it by, on an installation an older start seeded with other
// captions and areas too; a user refused at the menu reads the whole name.
TEST_F(JanelasAbertasPeloMenu, ArvoreDeDireitosNomeiaAJanelaComoOMenu) {
  for (const char* sql : {"insert into cadastro (mod, cad, des, valdef) values ('Financeiro', 'CadPag', 'Contas a Pagar', 1)",
                          "insert into cadastro (mod, cad, des, valdef) values "
                          "('Financeiro', 'RelInfComCli', 'Informação Comerc. Cliente', 0)",
                          "insert into cadastro (mod, cad, des, valdef) values "
                          "('Comercial', 'CadVenCon', 'Movimento Consignado (Entrada/', 1)"})
    Conexao->ExecSQL(QString::fromUtf8(sql));
  Iniciar();
  if (HasFatalFailure()) return;
  const struct {
    const char* chave;
    const char* naArvore;
  } casos[] = {
      {"CadPag", "Financeiro > Despesas (Contas a Pagar)"},
      {"RelInfComCli", "Utilitários > Informação Comerc. Cliente"},
      // One row per item that opens it, each by its own caption.
      {"CadVenCon", "Comercial > Movimento Consignado (Entrada/Saída) | Comercial > Consignação de Fornecedor"},
  };
  TcadUsu cadastro;
  for (const auto& c : casos) {
    QStringList vistos;
    for (QTreeWidgetItemIterator it(cadastro.tv); *it; ++it)
      if ((*it)->parent() && (*it)->data(0, Qt::UserRole + 1).toString().compare(QLatin1String(c.chave), Qt::CaseInsensitive) == 0)
        vistos << (*it)->parent()->text(0) + QStringLiteral(" > ") + (*it)->text(0);
    EXPECT_EQ(vistos.join(QStringLiteral(" | ")), QString::fromUtf8(c.naArvore)) << c.chave;
  }
  // Typed under its menu, the caption finds the window's row, and its own
  // line of the rights list reads it whole.
  const struct {
    const char* modulo;
    const char* digitado;
    const char* chave;
  } digitados[] = {{"Comercial", "Consignação de Fornecedor", "CadVenCon"},
                   {"Comercial", "Movimento Consignado (Entrada/Saída)", "CadVenCon"},
                   {"Faturamento", "Sintegra", "rel_nota"}};
  cadastro.show();
  Processar();
  for (const auto& d : digitados) {
    const QList<QTreeWidgetItem*> modulos = cadastro.tv->findItems(QString::fromUtf8(d.modulo), Qt::MatchExactly);
    ASSERT_EQ(modulos.size(), 1) << d.modulo;
    modulos.front()->setExpanded(true);
    cadastro.tv->setCurrentItem(modulos.front());
    cadastro.tv->setFocus();
    cadastro.tv->keyboardSearch(QString());   // a new search, as after a pause
    // Typed letter by letter (accented ones too), as the keyboard sends them.
    for (const QChar c : QString::fromUtf8(d.digitado)) {
      QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(cadastro.tv, &tecla);
    }
    const QTreeWidgetItem* achado = cadastro.tv->currentItem();
    ASSERT_NE(achado, nullptr);
    EXPECT_EQ(achado->text(0), QString::fromUtf8(d.digitado));
    EXPECT_EQ(achado->data(0, Qt::UserRole + 1).toString().compare(QLatin1String(d.chave), Qt::CaseInsensitive), 0)
        << d.digitado;
    QStringList proprias;
    for (int i = 0; i < cadastro.clCad->count(); ++i)
      if (cadastro.clCad->item(i)->font().bold()) proprias << cadastro.clCad->item(i)->text();
    EXPECT_EQ(proprias.join(u'/').section(u'|', 1, 1), QString::fromUtf8(d.digitado)) << proprias.join(u'/').toStdString();
  }
  const int consignado = Texto("select cod from cadastro where cad = 'CadVenCon'").toInt();
  GravarConcessao(Pg.gCodUsuario.toInt(), consignado, false, true, QString());
  ReabrirAcessos();
  QString recusa;
  dialogos.responder = [&recusa](const QString& titulo, const QString& texto) -> std::optional<int> {
    recusa = titulo + QStringLiteral(": ") + texto;
    return 1;
  };
  QAction* fornecedor = Item({"Comercial", "Consignação de Fornecedor"});
  ASSERT_NE(fornecedor, nullptr);
  fornecedor->trigger();
  Processar();
  dialogos.responder = {};
  EXPECT_EQ(recusa, QStringLiteral("Você não tem permissão: Seu usuário não tem permissão para acessar o: Comercial > "
                                   "Movimento Consignado (Entrada/Saída) / Consignação de Fornecedor"));
}

// The user register lists every right of the catalogue the program seeds
// by the words of what it allows: no row reads its bare key, and none ends
// in its own key's last part ("Vendas - VisImp").  The keys still shown by
// the key itself, each with why.
const struct {
  const char* chave;
  const char* motivo;
} kChavesPelaPropriaChave[] = {
    {"AltNumReg", "nothing checks it and nothing says what it allows"},
    {"ConStaImp", "nothing checks it and nothing says what it allows"},
    {"relCurAbc", "a report this program does not have"},
    {"fAbr", "the database chooser of the start, which no right guards"},
    {"fGetSen", "the login, which no right guards"},
    {"Form1Teste1", "the on-screen keypad other forms open, which no right guards"},
    {"Importar", "the menu item that runs its command reads \"Importar\""},
};

class LegendasDoCatalogo : public ChavesDoMenu {
protected:
  void Conferir() {
    QStringList nomeadas;
    for (const auto& c : kChavesPelaPropriaChave) nomeadas << QString::fromUtf8(c.chave).toLower();
    QStringList crus;
    int linhas = 0;
    for (const DireitoCatalogo& d : LerCatalogo()) {
      ++linhas;
      const QString des = d.des.trimmed();
      const QString cad = d.cad.trimmed();
      const QString fim = cad.section(u'.', -1);
      if (des.compare(cad, Qt::CaseInsensitive) == 0 ? !nomeadas.contains(cad.toLower())
                                                     : cad.contains(u'.') && des.endsWith(fim, Qt::CaseInsensitive))
        crus << d.mod.trimmed() + QStringLiteral(" › ") + cad + QStringLiteral(": ") + des;
    }
    EXPECT_GT(linhas, 500);
    EXPECT_TRUE(crus.isEmpty()) << crus.size() << "\n" << crus.join(u'\n').toStdString();
  }
};

TEST_F(LegendasDoCatalogo, CadaDireitoPeloQuePermiteComVendas) {
  Iniciar();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RegCli.Cadastro[EmpresaAtual].Vendas);
  Conferir();
}

TEST_F(LegendasDoCatalogo, CadaDireitoPeloQuePermiteComTodosOsModulos) {
  LigarModulos();
  if (HasFatalFailure()) return;
  {
    QFile f(pasta.Arquivo("ini/config.ini"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("Hotel=1\r\nAcademia=1\r\n");
  }
  Iniciar();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RegCli.Cadastro[EmpresaAtual].Hotel);
  ASSERT_TRUE(RegCli.Cadastro[EmpresaAtual].Producao);
  Conferir();
}

}  // namespace
