// The designer's objects: names of new objects, creation, duplication,
// deletion, and the double-click dialogs (font of a text, file of a picture).
#include <QFileInfo>
#include <QLineEdit>

#include "foundation/componente.h"
#include "foundation/dialogos.h"
#include "reports/engine/designer.h"
#include "reports/engine/designer_propriedades.h"
#include "reports/engine/escolha_fonte_cor.h"
#include "reports/engine/objetos.h"
#include "reports/engine/rsof1.h"

namespace {

constexpr int kAbaixoDuplicado = 20;   // a duplicated picture or line goes this far below

const char* PrefixoTipoProjeto(ProjetistaLayout::Tipo t) {
  switch (t) {
    case ProjetistaLayout::Tipo::Texto: return "Label_";
    case ProjetistaLayout::Tipo::Imagem: return "Image_";
    case ProjetistaLayout::Tipo::Linha: return "Shape_";
    default: return "SsBarCode_";
  }
}

bool ObjetoDoTipoProjeto(const QWidget* o, ProjetistaLayout::Tipo t) {
  switch (t) {
    case ProjetistaLayout::Tipo::Texto: return qobject_cast<const tLabelSof*>(o);
    case ProjetistaLayout::Tipo::Imagem: return qobject_cast<const TImagemSof*>(o) && Tag(o) == 0;
    case ProjetistaLayout::Tipo::Linha: return qobject_cast<const TShapeSof*>(o) && Tag(o) == 0;
    default: return qobject_cast<const TCodigoBarrasSof*>(o) && Tag(o) == 0;
  }
}

// The number at the end of a name ("Label_010" is 10); 0 without one.
int NumeroNomeProjeto(const QString& nome) {
  qsizetype i = nome.size();
  while (i > 0 && nome[i - 1].isDigit()) --i;
  return nome.mid(i).toInt();
}

QString EscolherFiguraProjeto(const QString& atual) {
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Imagem");
  pedido.pasta = atual.isEmpty() ? QString() : QFileInfo(atual).path();
  pedido.nome = atual;
  pedido.filtro = QStringLiteral("Imagens|*.bmp;*.jpg;*.jpeg;*.png;*.gif|Todos os Arquivos (*.*)|*.*");
  const QStringList escolhidos = DialogosAtuais().EscolherArquivo(pedido);
  return escolhidos.isEmpty() ? QString() : escolhidos.first();
}

// The picture at its natural size (the placeholder when it does not load).
void CarregarFiguraProjeto(TImagemSof* i, const QString& arquivo) {
  i->Dica = arquivo;
  i->CarregarFigura();
  i->resize(i->Figura.size());
}

}  // namespace

QString ProjetistaLayout::NomeNovo(const tRelSof1& rel, Tipo tipo) {
  QString maior;
  for (TFaixa* f : rel.Faixas())
    for (QWidget* o : f->Objetos())
      if (ObjetoDoTipoProjeto(o, tipo) && o->objectName() > maior) maior = o->objectName();
  return QLatin1String(PrefixoTipoProjeto(tipo)) + QStringLiteral("%1").arg(NumeroNomeProjeto(maior) + 1, 3, 10, QLatin1Char('0'));
}

QWidget* ProjetistaLayout::CriarObjeto(Tipo tipo, TFaixa* faixa, QPoint onde) {
  const QString nome = NomeNovo(rel_, tipo);
  QWidget* o = nullptr;
  switch (tipo) {
    case Tipo::Texto: {
      auto* l = new tLabelSof(faixa);
      l->FonteCor = 0;
      l->AplicarFonte();
      l->SetComando(QStringLiteral("Novo"));
      o = l;
      break;
    }
    case Tipo::Imagem: {
      auto* i = new TImagemSof(faixa);
      CarregarFiguraProjeto(i, EscolherFiguraProjeto({}));
      o = i;
      break;
    }
    case Tipo::Linha: {
      auto* r = new TShapeSof(faixa);
      r->Cor = 0;
      o = r;
      break;
    }
    case Tipo::CodigoBarras: o = new TCodigoBarrasSof(faixa); break;
  }
  o->setObjectName(nome);
  o->move(onde);
  o->show();
  Adotar(o);
  return o;
}

void ProjetistaLayout::Duplicar() {
  QWidget* o = selecionado_;
  if (!o) return;
  auto* faixa = qobject_cast<TFaixa*>(o->parentWidget());
  if (auto* l = qobject_cast<tLabelSof*>(o)) {
    auto* n = static_cast<tLabelSof*>(CriarObjeto(Tipo::Texto, faixa, l->pos()));
    n->FonteNome = l->FonteNome;
    n->FonteTamanho = l->FonteTamanho;
    n->FonteCor = l->FonteCor;
    n->Negrito = l->Negrito;
    n->Italico = l->Italico;
    n->AplicarFonte();
    n->SetComando(l->Comando());
    Selecionar(n);
  } else if (auto* i = qobject_cast<TImagemSof*>(o)) {
    auto* n = new TImagemSof(faixa);
    n->setObjectName(NomeNovo(rel_, Tipo::Imagem));
    n->Dica = i->Dica;
    n->CarregarFigura();
    n->setGeometry(i->x(), i->y() + kAbaixoDuplicado, i->width(), i->height());
    n->show();
    Adotar(n);
  } else if (auto* r = qobject_cast<TShapeSof*>(o)) {
    auto* n = static_cast<TShapeSof*>(CriarObjeto(Tipo::Linha, faixa, r->pos() + QPoint(0, kAbaixoDuplicado)));
    n->Cor = r->Cor;
    n->resize(r->size());
  }
}

void ProjetistaLayout::Excluir() {
  if (!selecionado_) return;
  delete selecionado_.data();
  selecionado_ = nullptr;
  eComando->clear();
  propriedades_->MostrarPainelDe(nullptr);
}

void ProjetistaLayout::DuploClique(QWidget* objeto) {
  if (auto* l = qobject_cast<tLabelSof*>(objeto)) {
    QFont fonte = l->Fonte();
    QColor cor = CorDoWindows(l->FonteCor);
    if (!EscolherFonte(fonte, &rel_, &cor)) return;
    l->FonteCor = CorParaWindows(cor);
    l->FonteNome = fonte.family();
    l->FonteTamanho = fonte.pointSize();
    l->Negrito = fonte.bold();
    l->Italico = fonte.italic();
    l->AplicarFonte();
  } else if (auto* i = qobject_cast<TImagemSof*>(objeto)) {
    const QString arquivo = EscolherFiguraProjeto(i->Dica);
    if (arquivo.isEmpty()) return;
    const QRect antes = i->geometry();
    CarregarFiguraProjeto(i, arquivo);
    i->move(antes.topLeft());
    propriedades_->MostrarPainelDe(i);
  }
}
