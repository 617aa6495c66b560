// The purchase form's columns and fields beyond the designed ones: the tax
// columns of the item list (invoicing module), the item description when
// the installation declares it, the remembered widths of the product
// columns, the header's user fields and the materials-entry plate.
#include <QHeaderView>
#include <algorithm>

#include "business/impostos_item.h"
#include "business/sql_meu.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/faixa_campos_usuario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "purchasing/entry/cpedent.h"
#include "purchasing/entry/formatos_compra.h"

namespace {
// The product columns whose widths the person may change and keep.
struct ColunaLarguraCompra {
  const char* campo;
  const char* chave;
};
constexpr ColunaLarguraCompra kColunasLarguraCompra[] = {{"mer", "Mer"}, {"codbar", "CodBar"}, {"desfor", "DesFor"}};

// The header columns this form and its operations own: never made again
// as user fields.
const QStringList& CamposPropriosCompra() {
  static const QStringList campos = {"cod", "dat", "codfor", "NumPed", "NumNot", "CodCat", "ValBru", "ValImp",
                                     "ValFre", "ValDes", "ValDesAdi", "Bai", "AplCus", "VenCon", "CodOrdCom",
                                     "CodCfo", "obs", "exportou", "PorDesVis", "PorDesAta", "PorJurPra",
                                     // the time the purchase was stored and the supplier's
                                     // access key of an imported XML, kept by the program
                                     "Hor", "ChaAce"};
  return campos;
}

bool TabelaExisteCompra(const QString& tabela) {
  return !TextoEm(ExecutarMeu(QStringLiteral("select coalesce(to_regclass($1)::text, '')"), {tabela.toLower()}), 0, 0)
              .isEmpty();
}
}  // namespace

QString tcadPedEnt::SecaoLargurasItens() const { return objectName() + QStringLiteral(".Mer"); }

// Read before the item list opens: the remembered width of each product
// column, else its size in the dictionary.
void tcadPedEnt::LerLargurasItens() {
  larguras_.clear();
  for (const auto& c : kColunasLarguraCompra) {
    const QString padrao = QString::number(std::max(0, TamanhoCampoTabela(QStringLiteral("Mercador"), QLatin1String(c.campo))));
    larguras_.insert(QLatin1String(c.campo),
                     LerValorIni(QStringLiteral("\\ini\\Telas.ini"), SecaoLargurasItens(), QLatin1String(c.chave), padrao)
                         .toInt());
  }
}

void tcadPedEnt::AplicarColunasItens() {
  for (auto l = larguras_.cbegin(); l != larguras_.cend(); ++l)
    if (TField* f = qIte->FindField(l.key()); f && l.value() > 0) f->DisplayWidth = l.value();
  // The description exists for installations that declare it.
  if (TField* des = qIte->FindField(QStringLiteral("des"))) {
    des->Visible = descricaoItens_;
    des->DisplayLabel = QStringLiteral("Descrição");
  }
}

// The widths on the screen, in characters as the grid lays them out.
void tcadPedEnt::GuardarLargurasItens() {
  const int caractere = std::max(1, gIte->fontMetrics().averageCharWidth());
  for (const auto& c : kColunasLarguraCompra) {
    const int coluna = gIte->ColunaDoCampo(QLatin1String(c.campo));
    if (coluna < 0 || gIte->isColumnHidden(coluna)) continue;
    const int largura = std::max(1, (gIte->columnWidth(coluna) - 8 + caractere / 2) / caractere);
    GravarValorIni(QStringLiteral("\\ini\\Telas.ini"), SecaoLargurasItens(), QLatin1String(c.chave),
                   QString::number(largura));
  }
}

// With the invoicing module, four columns per tax shown in item grids.
void tcadPedEnt::PrepararColunasItens() {
  descricaoItens_ = LeituraDicionario().TemCampo(QStringLiteral("ItePedEn"), QStringLiteral("Des"));
  colunasImposto_ = RegCli.Cadastro[EmpresaAtual].NotaFiscal;
  if (colunasImposto_) {
    AdicionarColunasImpostoItem(*qIte);
    gIte->setStyleSheet(QStringLiteral("font-size: 8pt"));
  }
  LerLargurasItens();
}

// Every tax row of the purchase's items shown in item grids: one query.
void tcadPedEnt::CarregarImpostosItens(int codPed) {
  impostosItens_.clear();
  if (!colunasImposto_ || codPed == 0) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select r.coditepedent, trim(m.imp), r.ali, r.valimp, r.bascal from imppeden r "
                     "join imposto m on m.cod = r.codimp join itepeden i on i.cod = r.coditepedent "
                     "where i.codped = $1 and m.exiped = 1 order by r.cod"),
      {codPed});
  for (int l = 0; l < r.Linhas(); ++l)
    impostosItens_[InteiroEm(r, l, 0)].append(
        QStringList{TextoEm(r, l, 1), TextoEm(r, l, 2), TextoEm(r, l, 3), TextoEm(r, l, 4)});
}

void tcadPedEnt::PreencherImpostosItem() {
  const auto linhas = impostosItens_.constFind(qIte->FieldByName(QStringLiteral("cod"))->AsInteger());
  if (linhas == impostosItens_.cend()) return;
  static const char* const prefixos[] = {"ItemNomeImposto", "ItemAliImposto", "ItemVlrImposto", "ItemBaseCalculo"};
  for (const QStringList& linha : *linhas)
    for (int i = 0; i < 4; ++i)
      if (TField* f = qIte->FindField(QLatin1String(prefixos[i]) + linha[0])) f->SetAsString(linha[i]);
}

// The installation's own header fields, on a strip below the designed ones.
void tcadPedEnt::CriarCamposUsuario() {
  CriarFaixaCamposUsuario(*this, *dsp, *pDad, 1, CamposPropriosCompra());
  PrepararPlaca();
}

// The materials-entry plate: only when the header has the field and the
// plates' table exists.
void tcadPedEnt::PrepararPlaca() {
  TField* placa = p->FindField(QStringLiteral("PlaVei"));
  if (!placa || !TabelaExisteCompra(QStringLiteral("PlaVei"))) return;
  if (LerTabelaConfig(QStringLiteral("EntradaMateriais"), QStringLiteral("0")) == QStringLiteral("1"))
    placa->EditMask = QStringLiteral("AAA\\-0000;1;_");
  placa->OnChange = [this](TField&) { BuscarPlaca(); };
  // F3 in the plate opens the plates' lookup and takes the plate chosen.
  if (QWidget* caixa = findChild<QWidget*>(QStringLiteral("PlaVei"))) {
    caixa->setProperty(PropriedadeTabelaPesquisa, QStringLiteral("plavei"));
    caixa->setProperty(PropriedadeCampoDaCaixa, QStringLiteral("plavei"));
  }
}

// A whole plate typed while the header is edited brings the vehicle's
// type, carrier and price; an unknown one clears them.
void tcadPedEnt::BuscarPlaca() {
  if (!p->Editando()) return;
  const QString placa = p->FieldByName(QStringLiteral("PlaVei"))->AsString().trimmed();
  if (placa.size() != 8) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(to_jsonb(v) ->> 'tipvei', ''), coalesce(to_jsonb(v) ->> 'codtra', ''), "
                     "coalesce(to_jsonb(v) ->> 'pre', '') from plavei v where v.plavei = $1 limit 1"),
      {placa});
  const bool achou = r.Linhas() > 0;
  const char* campos[] = {"TipVei", "CodTra", "Pre"};
  for (int i = 0; i < 3; ++i) {
    TField* f = p->FindField(QLatin1String(campos[i]));
    if (!f) continue;
    if (achou && !TextoEm(r, 0, i).isEmpty()) f->SetAsString(TextoEm(r, 0, i));
    else f->Clear();
  }
  if (!achou)
    ExibirMensagem(QStringLiteral("Placa não encontrada"), QStringLiteral("A placa do veículo informada não foi encontrada"),
                   1, 1);
}
