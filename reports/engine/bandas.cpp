// The bands of the engine and where each band goes on the page: page
// footer at the bottom, page breaks with footer and repeated header, the
// report end above the footer, copies sharing a sheet, narrow bands side by
// side.
#include <algorithm>

#include "foundation/componente.h"
#include "foundation/erros.h"
#include "foundation/ui/componentes.h"
#include "reports/engine/rsof1.h"

namespace {

bool Nome(const TFaixa* f, const char* nome, Qt::CaseSensitivity caixa = Qt::CaseInsensitive) {
  return f && f->objectName().compare(QLatin1String(nome), caixa) == 0;
}

struct FaixaFixa {
  QPointer<TFaixa> tRelSof1::*membro;
  const char* nome;
  const char* legenda;
};

// In design-area order.
const FaixaFixa kFaixasFixas[] = {
    {&tRelSof1::pIniRel, "pIniRel", "Inicalização do Relatório"},
    {&tRelSof1::pCabPag, "pCabPag", "Cabeçalho da(s) Página(s)"},
    {&tRelSof1::pCabNiv1, "pCabNiv1", "Cabeçalho do Nível 1"},
    {&tRelSof1::pNiv1, "pNiv1", "Nível 1"},
    {&tRelSof1::pRodNiv1, "pRodNiv1", "Rodapé do Nível 1"},
    {&tRelSof1::pNiv2, "pNiv2", "Nível 2"},
    {&tRelSof1::pNiv3, "pNiv3", "Nível 3"},
    {&tRelSof1::pFinRel, "pFinRel", "Finalização do Relatório"},
    {&tRelSof1::pRodPag, "pRodPag", "Rodapé de Página"},
};

// Bands are drawn in the designer with room for their caption between them.
constexpr int kEspacoLegenda = 24;

}  // namespace

void tRelSof1::CriarFaixasFixas() {
  int y = 0;
  for (const FaixaFixa& f : kFaixasFixas) {
    auto* faixa = new TFaixa(QString::fromUtf8(f.nome), QString::fromUtf8(f.legenda), area_);
    faixa->move(0, y);
    y += faixa->Altura() + kEspacoLegenda;
    this->*(f.membro) = faixa;
    ordem_.emplace_back(faixa);
  }
}

TFaixa* tRelSof1::Faixa(const QString& nome) const {
  for (const auto& f : ordem_)
    if (f && f->objectName().compare(nome, Qt::CaseInsensitive) == 0) return f;
  return nullptr;
}

std::vector<TFaixa*> tRelSof1::Faixas() const {
  std::vector<TFaixa*> r;
  for (const auto& f : ordem_)
    if (f) r.push_back(f);
  return r;
}

void tRelSof1::CriarPaineis(const QString& nivel) {
  // The level bands of the fixed set go, objects and all.
  const int quantos = static_cast<int>(area_->children().size());
  for (int i = 1; i <= quantos; ++i)
    for (const QString& prefixo : {QStringLiteral("pCabNiv"), QStringLiteral("pNiv"), QStringLiteral("pRodNiv")})
      if (TFaixa* f = Faixa(prefixo + QString::number(i))) delete f;
  std::erase_if(ordem_, [](const QPointer<TFaixa>& f) { return f.isNull(); });
  std::erase_if(ordem_, [this](const QPointer<TFaixa>& f) { return f == pFinRel || f == pRodPag; });

  int y = pCabPag->y() + 11;
  for (const QString& bruto : nivel.split(u',')) {
    const QString n = bruto.trimmed();
    const struct {
      QString nome, legenda;
      int dy;
    } faixas[] = {{QStringLiteral("Cab") + n, QStringLiteral("Cabeçalho dos  ") + n, 0},
                  {n, QStringLiteral("nivel ") + n, 24},
                  {QStringLiteral("Rod") + n, QStringLiteral("Rodapé do nivel ") + n, 48}};
    for (const auto& d : faixas) {
      auto* f = new TFaixa(d.nome, d.legenda, area_);
      f->move(0, y + d.dy);
      ordem_.emplace_back(f);
    }
    y += 72;
  }
  pFinRel->move(0, y + 3);
  pRodPag->move(0, y + 3 + 21 + 3);
  ordem_.emplace_back(pFinRel);
  ordem_.emplace_back(pRodPag);
}

// ------------------------------------------------------------------ placement

void tRelSof1::ImpArray(const QStringList& quem, const QStringList& valor, TFaixa* panel) {
  ImprimeFaixa(quem, valor, panel);
}

void tRelSof1::ImpArray(const QStringList& quem, const QStringList& valor, const QString& panel) {
  TFaixa* f = Faixa(panel);
  if (!f) throw tMeuErro(QStringLiteral("A faixa \"%1\" não existe no relatório.").arg(panel));
  ImprimeFaixa(quem, valor, f);
}

void tRelSof1::ImprimeFaixa(const QStringList& quem, const QStringList& valor, TFaixa* panel) {
  if (!panel) return;
  const int H = alturaPagina_;
  const int F = pRodPag ? pRodPag->Altura() : 0;
  const bool rodape = Nome(panel, "pRodPag");
  if (rodape) {
    if (!RoloPapel()) LinImp = Config.MeiaPagina ? (H / QuaCop) * CopAtu - F : H - F;
    ColImp = 0;
  }
  if (F + LinImp + panel->Altura() > H && !rodape && !(RoloPapel() && ModoTexto)) QuebrarPagina(panel);
  if (FinalRelatorioNoRodape && Nome(panel, "pFinRel")) {
    LinImp = (Config.MeiaPagina ? (H / QuaCop) * CopAtu : H) - F - panel->Altura();
    ColImp = 0;
  }
  ImprimeObjetos(quem, valor, panel);
}

void tRelSof1::QuebrarPagina(TFaixa* panel) {
  const bool inicio = Nome(panel, "pIniRel", Qt::CaseSensitive);
  const bool rolo = RoloPapel();
  if (!inicio && !rolo) ImprimeFaixa({}, {}, pRodPag);
  // A roll shown in the preview goes on at the top of the next picture.
  if (!rolo || ciVisualizar) LinImp = 0;
  ColImp = 0;
  if (SaidaTextual()) texto.QuebrarPaginaTexto();
  else if (ciVisualizar || !rolo) NovaPaginaGrafica();
  if (!rolo || ciVisualizar) ++PagImp;
  if (!NadaAutomatico && !Nome(panel, "pCabPag") && !inicio && !rolo) ImprimeObjetos({}, {}, pCabPag);
}

void tRelSof1::ImprimeObjetos(const QStringList& quem, const QStringList& valor, TFaixa* panel) {
  if (!panel) return;
  for (const QString& n : quem) {
    const QString campo = panel->objectName() + u'.' + n;
    if (!CamposValores.contains(campo)) CamposValores << campo;
  }
  const bool desenha = !SaidaTextual() && saida;
  for (QWidget* o : panel->Objetos()) {
    if (auto* l = qobject_cast<tLabelSof*>(o)) DesenharTexto(l, quem, valor);
    else if (!desenha) continue;
    else if (auto* i = qobject_cast<TImagemSof*>(o)) DesenharImagem(i, valor);
    else if (auto* c = qobject_cast<TCodigoBarrasSof*>(o)) DesenharCodigo(c);
    else if (auto* r = qobject_cast<TShapeSof*>(o)) DesenharRetangulo(r);
  }
  Avancar(panel);
}

void tRelSof1::Avancar(TFaixa* panel) {
  if (ColImp + 2 * panel->Largura() > larguraPagina_) {
    LinImp += panel->Altura();
    ColImp = 0;
  } else {
    ColImp += panel->Largura();
  }
}
