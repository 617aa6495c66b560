// The user register's tree of modules and forms, the rights list of the
// chosen form and the users list of the chosen right.
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "shell/cadusu.h"
#include "shell/cadusu_direitos.h"

namespace {
constexpr int PapelCodigo = Qt::UserRole;       // catalogue cod (clCad), user cod (clUsu)
constexpr int PapelChave = Qt::UserRole + 1;    // catalogue cad (clCad, tv)
constexpr int PapelNome = Qt::UserRole + 2;     // user name (clUsu)

const QString VendedorLivre = QStringLiteral("CadPedSai.CodVenLiv");
const QString VendasOutros = QStringLiteral("CadPedSai.VisVenOutVen");

QString NomeModulo(const QString& mod) {
  static const QStringList siglas{"cad", "com", "fat", "fin", "pro"};
  static const QStringList nomes{"Cadastros", "Comercial", "Faturamento", "Financeiro", "Produção"};
  const int i = siglas.indexOf(mod.trimmed());
  return i >= 0 ? nomes[i] : mod;
}

bool Marcado(const QListWidgetItem* item) { return item && item->checkState() == Qt::Checked; }

// Sets a line's box without running the toggle handlers.
struct Preenchendo {
  bool& flag;
  bool antes;
  explicit Preenchendo(bool& f) : flag(f), antes(f) { flag = true; }
  ~Preenchendo() { flag = antes; }
};

QListWidgetItem* LinhaMarcavel(QListWidget* lista, const QString& texto, bool marcado) {
  auto* item = new QListWidgetItem(texto, lista);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
  return item;
}

QListWidgetItem* LinhaDaChave(QListWidget* lista, const QString& chave) {
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->data(PapelChave).toString().compare(chave, Qt::CaseInsensitive) == 0) return lista->item(i);
  return nullptr;
}
}  // namespace

void TcadUsu::MontarArvore() {
  tv->clear();
  for (const DireitoCatalogo& d : LerCatalogo()) {
    if (d.cad.contains(QLatin1Char('.'))) continue;
    const QString modulo = NomeModulo(d.mod);
    QTreeWidgetItem* raiz = nullptr;
    for (int i = 0; i < tv->topLevelItemCount() && !raiz; ++i)
      if (tv->topLevelItem(i)->text(0) == modulo) raiz = tv->topLevelItem(i);
    if (!raiz) raiz = new QTreeWidgetItem(tv, QStringList{modulo});
    auto* no = new QTreeWidgetItem(raiz, QStringList{d.des});
    no->setData(0, PapelChave, d.cad);
  }
}

QString TcadUsu::ChaveEscolhida() const {
  const QTreeWidgetItem* no = tv->currentItem();
  return no ? no->data(0, PapelChave).toString() : QString();
}

void TcadUsu::PreencherDireitos() {
  Preenchendo guarda(preenchendo_);
  clCad->clear();
  clUsu->clear();
  lDes->clear();
  const int usuario = UsuarioAtual();
  if (usuario == 0) return;
  const QString chave = ChaveEscolhida();
  const std::vector<DireitoCatalogo> direitos = DireitosDoFormulario(chave);
  const std::vector<bool> marcados = ConcessoesComPadroes(usuario, direitos);
  for (size_t i = 0; i < direitos.size(); ++i) {
    const DireitoCatalogo& d = direitos[i];
    auto* item = LinhaMarcavel(clCad, d.cad + QLatin1Char('|') + d.des + QLatin1Char('|') + QString::number(d.cod),
                               marcados[i]);
    item->setData(PapelCodigo, d.cod);
    item->setData(PapelChave, d.cad);
    item->setData(PapelNome, d.des);
    if (d.cad.compare(chave, Qt::CaseInsensitive) == 0) {
      QFont negrito = item->font();
      negrito.setBold(true);
      item->setFont(negrito);
    }
  }
}

void TcadUsu::DireitoEscolhido() {
  QListWidgetItem* item = clCad->currentItem();
  if (!item) return;
  lDes->setText(item->data(PapelNome).toString());
  // The box is stored before the users list is read, so that the list shows
  // the current user as his line does.
  const QListWidgetItem* usuario = clUsu->currentItem();
  GravarConcessao(UsuarioAtual(), item->data(PapelCodigo).toInt(), Marcado(item), false,
                  usuario ? usuario->data(PapelNome).toString() : QString());
  PreencherUsuarios();
  AplicarDependencia();
}

void TcadUsu::DireitoMarcado(QListWidgetItem* item) {
  if (preenchendo_) return;
  if (clCad->currentItem() != item) {
    clCad->setCurrentItem(item);   // chosen as a click would: stores it too
    return;
  }
  const QListWidgetItem* usuario = clUsu->currentItem();
  GravarConcessao(UsuarioAtual(), item->data(PapelCodigo).toInt(), Marcado(item), false,
                  usuario ? usuario->data(PapelNome).toString() : QString());
  PreencherUsuarios();
  AplicarDependencia();
}

void TcadUsu::PreencherUsuarios() {
  Preenchendo guarda(preenchendo_);
  clUsu->clear();
  const QListWidgetItem* direito = clCad->currentItem();
  if (!direito) return;
  DireitoCatalogo d;
  d.cod = direito->data(PapelCodigo).toInt();
  d.valdef = 0;
  Consulta q;
  q.SQL << QStringLiteral("select u.cod, u.usu, a.lib, c.valdef from usuario u cross join cadastro c "
                          "left join acesso a on a.codusu = u.cod and a.codcad = c.cod where c.cod = :cad "
                          "order by u.cod");
  q.SetParam(QStringLiteral("cad"), d.cod);
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const QString cod = q.FieldByName(QStringLiteral("cod"))->AsString();
    const QString usu = q.FieldByName(QStringLiteral("usu"))->AsString();
    TField* lib = q.FieldByName(QStringLiteral("lib"));
    const bool marcado = lib->IsNull() ? q.FieldByName(QStringLiteral("valdef"))->AsInteger() == 1
                                       : lib->AsInteger() == 1;
    auto* item = LinhaMarcavel(clUsu, cod + QLatin1Char('|') + usu + QLatin1Char('|') + QString::number(d.cod),
                               marcado);
    item->setData(PapelCodigo, cod.toInt());
    item->setData(PapelNome, usu);
  }
}

void TcadUsu::UsuarioMarcado(QListWidgetItem* item) {
  if (preenchendo_) return;
  QListWidgetItem* direito = clCad->currentItem();
  if (!direito) return;
  const int usuario = item->data(PapelCodigo).toInt();
  GravarConcessao(usuario, direito->data(PapelCodigo).toInt(), Marcado(item), true,
                  item->data(PapelNome).toString());
  if (usuario != UsuarioAtual()) return;
  {
    Preenchendo guarda(preenchendo_);
    direito->setCheckState(item->checkState());
  }
  AplicarDependencia();
}

// Unchecks the rights-list line of the key and stores lib 0 for the user.
void TcadUsu::Desmarcar(const QString& chave) {
  QListWidgetItem* item = LinhaDaChave(clCad, chave);
  if (!item) return;
  {
    Preenchendo guarda(preenchendo_);
    item->setCheckState(Qt::Unchecked);
  }
  GravarConcessao(UsuarioAtual(), item->data(PapelCodigo).toInt(), false, false, QString());
  if (item == clCad->currentItem()) PreencherUsuarios();
}

// The free seller code needs the sight of other sellers' sales.
void TcadUsu::AplicarDependencia() {
  const QListWidgetItem* item = clCad->currentItem();
  if (!item) return;
  const QString chave = item->data(PapelChave).toString();
  const int usuario = UsuarioAtual();
  if (chave.compare(VendedorLivre, Qt::CaseInsensitive) == 0 && Marcado(item)) {
    const QListWidgetItem* outros = LinhaDaChave(clCad, VendasOutros);
    const std::optional<int> lib = outros ? LerConcessao(usuario, outros->data(PapelCodigo).toInt()) : std::nullopt;
    if (!lib || *lib != 0) return;
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Você não pode marcar a opção Código do Vendedor Livre se a opção Visualizar Vendas "
                                  "de Outros Vendedores estiver desmarcada, pois elas são dependentes."),
                   1, 1);
    Desmarcar(VendedorLivre);
  } else if (chave.compare(VendasOutros, Qt::CaseInsensitive) == 0 && !Marcado(item)) {
    const QListWidgetItem* livre = LinhaDaChave(clCad, VendedorLivre);
    if (!Marcado(livre) || !LerConcessao(usuario, livre->data(PapelCodigo).toInt())) return;
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Você configurou para o vendedor visualizar vendas de outros vendedores e a opção "
                                  "Código do Vendedor Livre está marcada. O sistema desmarcará a permissão Código do "
                                  "Vendedor Livre. Certifique-se de que suas configurações estão corretas."),
                   4, 1);
    Desmarcar(VendedorLivre);
  }
}
