#include "reports/engine/layout.h"

#include <QSet>
#include <algorithm>

#include "foundation/componente.h"
#include "foundation/erros.h"
#include "foundation/ini/ini.h"
#include "reports/engine/configuracao_rel.h"
#include "reports/engine/objetos.h"
#include "reports/engine/valor_layout.h"

namespace {

int LerInteiro(const TIni& ini, const QString& secao, const char* chave, int padrao) {
  return InteiroLayout(ini.ReadString(secao, QLatin1String(chave), QString::number(padrao)), padrao);
}

// n x 0.7385 rounded to the nearest integer, halves to even, exactly.
int Escalar7385(int n) {
  const long long v = static_cast<long long>(n) * 7385;
  long long q = v / 10000, r = v % 10000;
  if (r < 0) {
    r += 10000;
    --q;
  }
  if (r > 5000 || (r == 5000 && q % 2 != 0)) ++q;
  return static_cast<int>(q);
}

TFaixa* FaixaDoObjeto(const TIni& ini, const QString& secao, const std::function<TFaixa*(const QString&)>& faixa) {
  const QString pai = ini.ReadString(secao, QStringLiteral("Parent"));
  TFaixa* f = faixa(pai);
  if (!f) throw tMeuErro(QStringLiteral("O objeto %1 do layout está na faixa \"%2\", que não existe.").arg(secao, pai));
  return f;
}

void CriarTexto(const TIni& ini, const QString& s, TFaixa* f) {
  auto* l = new tLabelSof(f);
  l->setObjectName(s);
  l->FonteCor = LerInteiro(ini, s, "Font.Color", 0);
  l->FonteTamanho = LerInteiro(ini, s, "Font.Size", 0);
  l->FonteNome = ini.ReadString(s, QStringLiteral("Font.Name"));
  const QString estilo = ini.ReadString(s, QStringLiteral("Font.Style"));
  l->Negrito = estilo.contains(QLatin1String("fsBold"));
  l->Italico = estilo.contains(QLatin1String("fsItalic"));
  l->AplicarFonte();
  l->SetComando(ini.ReadString(s, QStringLiteral("Caption")));
  l->move(LerInteiro(ini, s, "Left", 0), LerInteiro(ini, s, "Top", 0));
}

void CriarImagem(const TIni& ini, const QString& s, TFaixa* f) {
  auto* i = new TImagemSof(f);
  i->setObjectName(s);
  i->Dica = ini.ReadString(s, QStringLiteral("Image"));
  i->CarregarFigura();
  i->setGeometry(LerInteiro(ini, s, "Left", 0), LerInteiro(ini, s, "Top", 0), LerInteiro(ini, s, "width", 0),
                 LerInteiro(ini, s, "height", 0));
}

void CriarCodigo(const TIni& ini, const QString& s, TFaixa* f) {
  auto* c = new TCodigoBarrasSof(f);
  c->setObjectName(s);
  c->SetData(ini.ReadString(s, QStringLiteral("Data")));
  c->move(LerInteiro(ini, s, "Left", 0), LerInteiro(ini, s, "Top", 0));
}

void CriarRetangulo(const TIni& ini, const QString& s, TFaixa* f) {
  auto* r = new TShapeSof(f);
  r->setObjectName(s);
  r->Cor = LerInteiro(ini, s, "color", 0);
  r->setGeometry(LerInteiro(ini, s, "Left", 0), LerInteiro(ini, s, "Top", 0), LerInteiro(ini, s, "Width", 10),
                 LerInteiro(ini, s, "height", 10));
}

// ---- saving

void Gravar(TIni& ini, const QString& s, const char* chave, const QString& v) { ini.WriteString(s, QLatin1String(chave), v); }
void Gravar(TIni& ini, const QString& s, const char* chave, int v) { Gravar(ini, s, chave, QString::number(v)); }

void GravarObjeto(TIni& ini, QWidget* o, const QString& pai) {
  const QString s = o->objectName();
  if (auto* l = qobject_cast<tLabelSof*>(o)) {
    Gravar(ini, s, "Caption", l->Comando());
    Gravar(ini, s, "Top", l->y());
    Gravar(ini, s, "Left", l->x());
    Gravar(ini, s, "Font.Color", l->FonteCor);
    Gravar(ini, s, "Font.Size", l->FonteTamanho);
    Gravar(ini, s, "Font.Name", l->FonteNome);
    Gravar(ini, s, "Parent", pai);
    Gravar(ini, s, "Font.Style",
           QString(l->Negrito ? QStringLiteral("fsBold") : QString()) + (l->Italico ? QStringLiteral("fsItalic") : QString()));
    return;
  }
  if (Tag(o) != 0) return;   // the engine's own objects
  if (auto* i = qobject_cast<TImagemSof*>(o)) {
    Gravar(ini, s, "Top", i->y());
    Gravar(ini, s, "Left", i->x());
    Gravar(ini, s, "width", i->width());
    Gravar(ini, s, "height", i->height());
    Gravar(ini, s, "Parent", pai);
    Gravar(ini, s, "Image", i->Dica);
  } else if (auto* c = qobject_cast<TCodigoBarrasSof*>(o)) {
    Gravar(ini, s, "Top", c->y());
    Gravar(ini, s, "Left", c->x());
    Gravar(ini, s, "Parent", pai);
    Gravar(ini, s, "Data", c->Data);
  } else if (auto* r = qobject_cast<TShapeSof*>(o)) {
    Gravar(ini, s, "Top", r->y());
    Gravar(ini, s, "Left", r->x());
    Gravar(ini, s, "Height", r->height());
    Gravar(ini, s, "width", r->width());
    Gravar(ini, s, "color", r->Cor);
    Gravar(ini, s, "Parent", pai);
  }
}

// The band's objects in reading order: by Top, then Left; objects at the
// same place keep their order.
void GravarObjetos(TIni& ini, const TFaixa* f) {
  QList<QWidget*> objetos = f->Objetos();
  std::stable_sort(objetos.begin(), objetos.end(), [](const QWidget* a, const QWidget* b) {
    return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
  });
  for (QWidget* o : objetos) GravarObjeto(ini, o, f->objectName());
}

void GravarAltura(TIni& ini, const TFaixa* f) {
  Gravar(ini, f->objectName(), "Height", f->Altura());
  if (f->objectName() == QLatin1String("pNiv3")) Gravar(ini, f->objectName(), "Width", f->Largura());
}

}  // namespace

void AtualizarVersaoLayout(TIni& ini) {
  if (ini.ReadString(QStringLiteral("Configuracao"), QStringLiteral("Versao"), QStringLiteral("1")) != QLatin1String("1"))
    return;
  ini.WriteString(QStringLiteral("Configuracao"), QStringLiteral("Versao"), QStringLiteral("2"));
  const QStringList campos = ini.ReadSection(QStringLiteral("Campos"));
  auto secao = [](const QString& c) { return c + QStringLiteral(".Layout"); };
  const bool algumDez = std::any_of(campos.begin(), campos.end(), [&](const QString& c) {
    return LerInteiro(ini, secao(c), "Font.Size", 0) == 10;
  });
  if (!algumDez) return;
  for (const QString& c : campos) {
    ini.WriteString(secao(c), QStringLiteral("Font.Size"), QStringLiteral("10"));
    const int coluna = LerInteiro(ini, secao(c), "PosicaoColuna", 0);
    if (coluna > 0) ini.WriteString(secao(c), QStringLiteral("PosicaoColuna"), QString::number(Escalar7385(coluna)));
  }
}

QStringList AlternativasLayout(const TIni& ini) { return ini.ReadSection(QStringLiteral("Layouts")); }

QString ArquivoAlternativo(const QString& arquivo, const QString& layout) {
  const qsizetype ponto = arquivo.lastIndexOf(u'.');
  return (ponto < 0 ? arquivo : arquivo.left(ponto)) + u'-' + layout + QStringLiteral(".ini");
}

void CriarObjetosLayout(const TIni& ini, const std::function<TFaixa*(const QString&)>& faixa) {
  QSet<QString> criados;
  for (const QString& s : ini.ReadSections()) {
    if (criados.contains(s.toUpper())) continue;   // a repeated section reads as its first block
    criados.insert(s.toUpper());
    if (s.startsWith(QLatin1String("Label"))) CriarTexto(ini, s, FaixaDoObjeto(ini, s, faixa));
    else if (s.startsWith(QLatin1String("Image"))) CriarImagem(ini, s, FaixaDoObjeto(ini, s, faixa));
    else if (s.startsWith(QLatin1String("SsBarCode"))) CriarCodigo(ini, s, FaixaDoObjeto(ini, s, faixa));
    else if (s.startsWith(QLatin1String("Shape"))) CriarRetangulo(ini, s, FaixaDoObjeto(ini, s, faixa));
    else if (TFaixa* f = faixa(s)) {
      f->SetAltura(LerInteiro(ini, s, "Height", 30));
      f->SetLargura(LerInteiro(ini, s, "Width", 745));
    }
  }
}

bool SecaoDeObjeto(const QString& secao) {
  for (const char* prefixo : {"Label", "Image", "SsBarCode", "Shape"})
    if (secao.startsWith(QLatin1String(prefixo))) return true;
  return false;
}

void GravarLayout(TIni& ini, const ConfiguracaoRel& config, const std::vector<TFaixa*>& faixas, bool alturasPrimeiro) {
  // Only what the save writes again goes: the version, the list of
  // alternatives and the text-mode field sections stay.
  auto ehFaixa = [&faixas](const QString& s) {
    return std::any_of(faixas.begin(), faixas.end(),
                       [&s](const TFaixa* f) { return f->objectName().compare(s, Qt::CaseInsensitive) == 0; });
  };
  for (const QString& s : ini.ReadSections())
    if (SecaoDeObjeto(s) || ehFaixa(s)) ini.EraseSection(s);
  GravarConfiguracaoRel(ini, config);
  if (alturasPrimeiro) {
    for (const TFaixa* f : faixas) GravarAltura(ini, f);
    for (const TFaixa* f : faixas) GravarObjetos(ini, f);
    return;
  }
  for (const TFaixa* f : faixas) {
    GravarAltura(ini, f);
    GravarObjetos(ini, f);
  }
}
