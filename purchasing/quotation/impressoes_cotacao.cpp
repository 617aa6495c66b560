#include "purchasing/quotation/impressoes_cotacao.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QSaveFile>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/db/tabela_memoria.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/ordem_cotacao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
// "%<largura>n": grouped thousands, two decimals, blanks on the left.
QString NImpCot(const Decimal& v, int largura) { return v.Formatar(2, true).rightJustified(largura); }
// "%<largura>.2f": no grouping.
QString FImpCot(const Decimal& v, int largura) { return v.Formatar(2, false).rightJustified(largura); }

Decimal ValorImpCot(const TDataSet& t, const QString& campo) { return t.FieldByName(campo)->AsCurrency(); }
QString TextoImpCot(const TDataSet& t, const QString& campo) { return t.FieldByName(campo)->AsString(); }

struct FornecedorImpCot {
  int Slot = 0;
  QString Nome;
  QString PerDes;
};

class ExecucaoImpCot {
public:
  ExecucaoImpCot(ImpressaoCotacao qual, const DadosImpressaoCotacao& d) : qual_(qual), d_(d) {}

  tRelSof1* r = nullptr;
  QString erro, arquivoTexto;
  QString centroCusto;                  // of the current item
  std::optional<FornecedorImpCot> atual;   // the current supplier

  void Executar();

private:
  bool Escolhido() const { return !d_.SoEscolhidos || d_.tCot->FieldByName(QStringLiteral("Sel"))->AsBoolean(); }
  QList<FornecedorImpCot> Fornecedores() const;
  int Topo(int largura, const QStringList& aposTraco = {});
  void Titulos(int linha, const QList<std::pair<int, QString>>& titulos, int largura, bool traco = true);
  // The next item to print (chosen only, when asked); false at the end.
  bool Proximo(bool primeiro);
  bool Restam();
  // A full page with items still to print: eject and print the header.
  void Ejetar(int& linha, const std::function<int()>& cabecalho);

  void Insumos();
  void DoFornecedor(bool soVencidos);
  void MenoresPrecos();
  void TodaCotacao();
  void TodaCotacaoFornecedores();

  ImpressaoCotacao qual_;
  const DadosImpressaoCotacao& d_;
};

QList<FornecedorImpCot> ExecucaoImpCot::Fornecedores() const {
  QList<FornecedorImpCot> l;
  TabelaMemoria& f = *d_.tFor;
  for (f.First(); !f.Eof(); f.Next())
    l.append({f.FieldByName(QStringLiteral("Cod"))->AsInteger(), TextoImpCot(f, QStringLiteral("For")),
              ValorImpCot(f, QStringLiteral("PerDes")).TextoSimples().replace(u'.', u',')});
  return l;
}

int ExecucaoImpCot::Topo(int largura, const QStringList& aposTraco) {
  const bool estreito = largura == 80;
  int linha = r->texto.LinhaAtualTexto;
  const QDateTime agora = Relogio::Agora();
  r->ImprimeTexto(1, linha, d_.Legenda);
  r->ImprimeTexto(estreito ? 59 : 111, linha,
                  QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy")) + agora.toString(QStringLiteral(" HH:mm")));
  r->ImprimeTexto(1, ++linha, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial);
  r->ImprimeTexto(1, ++linha, d_.Titulo);
  r->ImprimeTexto(estreito ? 74 : 126, linha,
                  QStringLiteral("Pág: ") + QString::number(r->texto.PaginaTexto).rightJustified(2, u'0'));
  r->ImprimeTexto(1, ++linha, QString(largura, u'-'));
  for (const QString& l : aposTraco) r->ImprimeTexto(1, ++linha, l);
  r->ImprimeTexto(1, ++linha, QString(largura, u'='));
  return linha;
}

void ExecucaoImpCot::Titulos(int linha, const QList<std::pair<int, QString>>& titulos, int largura, bool traco) {
  for (const auto& [coluna, titulo] : titulos) r->ImprimeTexto(coluna, linha, titulo);
  if (traco) r->ImprimeTexto(1, linha + 1, QString(largura, u'-'));
}

bool ExecucaoImpCot::Proximo(bool primeiro) {
  TabelaMemoria& t = *d_.tCot;
  if (primeiro) t.First();
  else t.Next();
  while (!t.Eof() && !Escolhido()) t.Next();
  return !t.Eof();
}

bool ExecucaoImpCot::Restam() {
  TabelaMemoria& t = *d_.tCot;
  const int atualItem = t.FieldByName(QStringLiteral("CodIteCot"))->AsInteger();
  bool resta = Proximo(false);
  t.Locate(QStringLiteral("CodIteCot"), atualItem);
  return resta;
}

void ExecucaoImpCot::Ejetar(int& linha, const std::function<int()>& cabecalho) {
  if (!r->texto.EjetarPagina || !Restam()) return;
  r->EjectTexto();
  linha = cabecalho();
}

void ExecucaoImpCot::Insumos() {
  auto cabecalho = [this] {
    const int linha = Topo(80) + 1;
    Titulos(linha, {{1, QStringLiteral("Material")}, {50, QStringLiteral("Unidade")}, {60, QStringLiteral("      Qtde")}}, 80);
    return linha + 1;
  };
  int linha = cabecalho();
  TabelaMemoria& t = *d_.tCot;
  for (bool ha = Proximo(true); ha; ha = Proximo(false)) {
    const QStringList linhas = QuebrarMemoCotacao(TextoImpCot(t, QStringLiteral("Mat")), d_.Fonte);
    r->ImprimeTexto(1, ++linha, linhas.value(0).left(48));
    r->ImprimeTexto(50, linha, TextoImpCot(t, QStringLiteral("uni")));
    r->ImprimeTexto(60, linha, NImpCot(ValorImpCot(t, QStringLiteral("qua")), 10));
    for (int i = 1; i < linhas.size(); ++i) r->ImprimeTexto(1, ++linha, linhas[i]);
    Ejetar(linha, cabecalho);
  }
}

// "Tudo do Fornecedor" (every item at the current supplier's prices) and
// "Menor Preço do Fornecedor" (the items whose lowest total is his).
void ExecucaoImpCot::DoFornecedor(bool soVencidos) {
  const QString nome = atual ? atual->Nome : QString();
  const int slot = atual ? atual->Slot : 0;
  const bool temColuna = slot >= 1 && slot <= kSlotsCotacao;
  auto cabecalho = [this, nome, soVencidos] {
    const int linha = Topo(80, {QStringLiteral("Fornecedor: ") + nome}) + 1;
    Titulos(linha,
            {{1, QStringLiteral("Material")},
             {41, QStringLiteral("Unidade")},
             {51, QStringLiteral("      Qtde")},
             {61, QStringLiteral("    ValUni")},
             {71, soVencidos ? QStringLiteral("  ValTotal") : QStringLiteral("  VlrTotal")}},
            80);
    return linha + 1;
  };
  int linha = cabecalho();
  TabelaMemoria& t = *d_.tCot;
  Decimal total;
  for (bool ha = Proximo(true); ha; ha = Proximo(false)) {
    if (soVencidos && TextoImpCot(t, QStringLiteral("for")) != nome) continue;
    const Decimal qua = ValorImpCot(t, QStringLiteral("qua"));
    r->ImprimeTexto(1, ++linha, TextoImpCot(t, QStringLiteral("Mat")).left(39));
    r->ImprimeTexto(41, linha, TextoImpCot(t, QStringLiteral("uni")));
    r->ImprimeTexto(51, linha, NImpCot(qua, 10));
    if (soVencidos) {
      const Decimal menor = ValorImpCot(t, QStringLiteral("ValTotMen"));
      if (qua > Decimal()) r->ImprimeTexto(61, linha, NImpCot(menor / qua, 10));
      r->ImprimeTexto(71, linha, NImpCot(menor, 10));
      total += menor;
    } else {
      const QString n = QString::number(slot);
      const Decimal uni = temColuna ? ValorImpCot(t, QStringLiteral("ValUni") + n) : Decimal();
      const Decimal tot = temColuna ? ValorImpCot(t, QStringLiteral("ValTot") + n) : Decimal();
      r->ImprimeTexto(61, linha, NImpCot(uni, 10));
      r->ImprimeTexto(71, linha, NImpCot(tot, 10));
      total += tot;
    }
    Ejetar(linha, cabecalho);
  }
  linha += 2;
  r->ImprimeTexto(1, linha, QStringLiteral("Total Geral: "));
  r->ImprimeTexto(71, linha, NImpCot(total, 10));
}

void ExecucaoImpCot::MenoresPrecos() {
  auto cabecalho = [this] {
    const int linha = Topo(132) + 1;
    Titulos(linha,
            {{1, QStringLiteral("Material")},
             {50, QStringLiteral("Unidade")},
             {60, QStringLiteral("      Qtde")},
             {70, QStringLiteral("    ValUni")},
             {80, QStringLiteral("  ValTotal")},
             {92, QStringLiteral("Fornecedor")}},
            132);
    return linha + 1;
  };
  int linha = cabecalho();
  TabelaMemoria& t = *d_.tCot;
  Decimal total;
  for (bool ha = Proximo(true); ha; ha = Proximo(false)) {
    const Decimal qua = ValorImpCot(t, QStringLiteral("qua")), menor = ValorImpCot(t, QStringLiteral("ValTotMen"));
    r->ImprimeTexto(1, ++linha, TextoImpCot(t, QStringLiteral("Mat")).left(48));
    r->ImprimeTexto(50, linha, TextoImpCot(t, QStringLiteral("uni")));
    r->ImprimeTexto(60, linha, NImpCot(qua, 10));
    if (qua > Decimal()) r->ImprimeTexto(70, linha, NImpCot(menor / qua, 10));
    r->ImprimeTexto(80, linha, NImpCot(menor, 10));
    r->ImprimeTexto(92, linha, TextoImpCot(t, QStringLiteral("for")));
    total += menor;
    Ejetar(linha, cabecalho);
  }
  linha += 2;
  r->ImprimeTexto(1, linha, QStringLiteral("Total Geral: "));
  r->ImprimeTexto(80, linha, NImpCot(total, 10));
}

// Every item with the suppliers side by side, three suppliers to a page
// group; from column 82 each text stands a fixed step after the last one.
void ExecucaoImpCot::TodaCotacao() {
  const QList<FornecedorImpCot> todos = Fornecedores();
  TabelaMemoria& t = *d_.tCot;
  for (int g = 0; g < todos.size(); g += 3) {
    QList<FornecedorImpCot> grupo;
    for (int i = g; i < std::min<int>(g + 3, todos.size()); ++i)
      if (todos[i].Slot >= 1 && todos[i].Slot <= kSlotsCotacao) grupo << todos[i];
    if (g > 0) r->EjectTexto();
    auto cabecalho = [this, &grupo] {
      int linha = Topo(132);
      int coluna = 82;
      ++linha;
      for (const FornecedorImpCot& f : grupo) {
        const QString nome = (f.Nome + QString(20, u'*')).left(16).replace(u' ', u'_');
        r->ImprimeTexto(coluna + 1, linha, nome);
        coluna += 1 + nome.size();
      }
      ++linha;
      Titulos(linha,
              {{1, QStringLiteral("Material")},
               {44, QStringLiteral("Un")},
               {47, QStringLiteral("      Qtde")},
               {57, QStringLiteral("  VlrMenor")},
               {68, QStringLiteral("Fornecedor")}},
              132, false);
      coluna = 82;
      for (const FornecedorImpCot& f : grupo)
        for (const QString& titulo : {QStringLiteral("ValUni"), QStringLiteral(" ValTot")}) {
          const QString texto = titulo + QString::number(f.Slot);
          r->ImprimeTexto(coluna + 1, linha, texto);
          coluna += 1 + texto.size();
        }
      r->ImprimeTexto(1, ++linha, QString(132, u'-'));
      return linha;
    };
    int linha = cabecalho();
    Decimal menor;
    QList<Decimal> somas(grupo.size());
    for (bool ha = Proximo(true); ha; ha = Proximo(false)) {
      r->ImprimeTexto(1, ++linha, TextoImpCot(t, QStringLiteral("Mat")).left(41));
      r->ImprimeTexto(44, linha, TextoImpCot(t, QStringLiteral("uni")).left(2));
      r->ImprimeTexto(47, linha, NImpCot(ValorImpCot(t, QStringLiteral("qua")), 10));
      r->ImprimeTexto(57, linha, NImpCot(ValorImpCot(t, QStringLiteral("ValTotMen")), 10));
      r->ImprimeTexto(68, linha, TextoImpCot(t, QStringLiteral("for")).left(13));
      menor += ValorImpCot(t, QStringLiteral("ValTotMen"));
      int coluna = 82;
      for (int i = 0; i < grupo.size(); ++i) {
        const QString n = QString::number(grupo[i].Slot);
        const QString uni = FImpCot(ValorImpCot(t, QStringLiteral("ValUni") + n), 7);
        const QString tot = FImpCot(ValorImpCot(t, QStringLiteral("ValTot") + n), 8);
        r->ImprimeTexto(coluna + 1, linha, uni);
        coluna += 1 + uni.size();
        r->ImprimeTexto(coluna + 1, linha, tot);
        coluna += 1 + tot.size();
        somas[i] += ValorImpCot(t, QStringLiteral("ValTot") + n);
      }
      Ejetar(linha, cabecalho);
    }
    auto porFornecedor = [&](int linhaTotal, const std::function<QString(const Decimal&)>& texto) {
      int coluna = 82;
      for (const Decimal& s : somas) {
        const QString v = texto(s);
        r->ImprimeTexto(coluna + 9, linhaTotal, v);
        coluna += 9 + v.size();
      }
    };
    linha += 2;
    r->ImprimeTexto(1, linha, QStringLiteral("Total Geral: "));
    r->ImprimeTexto(57, linha, NImpCot(menor, 10));
    porFornecedor(linha, [](const Decimal& s) { return FImpCot(s, 8); });
    linha += 2;
    r->ImprimeTexto(1, linha, QStringLiteral("Diferença (R$): "));
    porFornecedor(linha, [&menor](const Decimal& s) { return FImpCot(s - menor, 8); });
    linha += 2;
    r->ImprimeTexto(1, linha, QStringLiteral("Diferença (%): "));
    if (menor > Decimal())
      porFornecedor(linha, [&menor](const Decimal& s) { return FImpCot((s - menor) * Decimal(100) / menor, 7) + u'%'; });
  }
}

QString LinhaArquivoImpCot(const TDataSet& t) {
  return TextoImpCot(t, QStringLiteral("Mat")).left(41).leftJustified(44) + TextoImpCot(t, QStringLiteral("uni")).left(2) +
         NImpCot(ValorImpCot(t, QStringLiteral("qua")), 10);
}

// The comparison of every supplier against the lowest totals, printed and
// written to the text file that goes with the alert of the ceiling.
void ExecucaoImpCot::TodaCotacaoFornecedores() {
  const QList<FornecedorImpCot> todos = Fornecedores();
  TabelaMemoria& t = *d_.tCot;
  const QString legenda = QStringLiteral("Legenda: * = Valor Menor Encotrado, pois o fornecedor não tem relacionamento com o item");
  QStringList arquivo;
  const QDateTime agora = Relogio::Agora();
  arquivo << d_.Legenda.leftJustified(110) + QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy")) +
                 agora.toString(QStringLiteral(" HH:mm"))
          << RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial << d_.Titulo << QString(132, u'-')
          << legenda << QString(132, u'=')
          << QStringLiteral("Material") + QString(36, u' ') + QStringLiteral("Un ") + QStringLiteral("Qtde     ") +
                 QStringLiteral("  VlrMenor") + QStringLiteral("  VlrSug.Req.") + QStringLiteral("  VlrUlt.Com.") +
                 QStringLiteral("Fornecedor")
          << QString(132, u'=');
  auto cabecalho = [this, &legenda] {
    const int linha = Topo(132, {legenda}) + 1;
    Titulos(linha,
            {{1, QStringLiteral("Material")},
             {44, QStringLiteral("Un")},
             {47, QStringLiteral("      Qtde")},
             {57, QStringLiteral("  VlrMenor")},
             {70, QStringLiteral(" VlrSug.Req.")},
             {83, QStringLiteral(" VlrUlt.Com.")},
             {96, QStringLiteral("Fornecedor")},
             {122, QStringLiteral("%Desconto")}},
            132, false);
    return linha;
  };
  int linha = cabecalho();
  auto itemComum = [&] {
    r->ImprimeTexto(1, ++linha, TextoImpCot(t, QStringLiteral("Mat")).left(41));
    r->ImprimeTexto(44, linha, TextoImpCot(t, QStringLiteral("uni")).left(2));
    r->ImprimeTexto(47, linha, NImpCot(ValorImpCot(t, QStringLiteral("qua")), 10));
  };
  Decimal menor;
  for (bool ha = Proximo(true); ha; ha = Proximo(false)) {
    const Decimal qua = ValorImpCot(t, QStringLiteral("qua"));
    const QString vMenor = NImpCot(ValorImpCot(t, QStringLiteral("ValTotMen")), 12);
    const QString vSug = NImpCot(ValorImpCot(t, QStringLiteral("ValSugReq")) * qua, 12);
    const QString vUlt = NImpCot(ValorImpCot(t, QStringLiteral("ValUltCom")) * qua, 12);
    const QString vencedor = TextoImpCot(t, QStringLiteral("for")).left(13);
    itemComum();
    r->ImprimeTexto(57, linha, vMenor);
    r->ImprimeTexto(70, linha, vSug);
    r->ImprimeTexto(83, linha, vUlt);
    r->ImprimeTexto(96, linha, vencedor);
    arquivo << LinhaArquivoImpCot(t) + vMenor + QStringLiteral("  ") + vSug + QStringLiteral("  ") + vUlt +
                   QStringLiteral("  ") + vencedor;
    menor += ValorImpCot(t, QStringLiteral("ValTotMen"));
    Ejetar(linha, cabecalho);
  }
  QList<Decimal> somas;
  for (const FornecedorImpCot& f : todos) {
    Decimal soma;
    if (f.Slot >= 1 && f.Slot < 7) {
      ++linha;
      arquivo << QString();
      const QString n = QString::number(f.Slot);
      for (bool ha = Proximo(true); ha; ha = Proximo(false)) {
        const Decimal proprio = ValorImpCot(t, QStringLiteral("ValTot") + n);
        const bool semPreco = proprio == Decimal();
        const Decimal valor = semPreco ? ValorImpCot(t, QStringLiteral("ValTotMen")) : proprio;
        itemComum();
        r->ImprimeTexto(57, linha, NImpCot(valor, 12) + (semPreco ? QStringLiteral("*") : QString()));
        r->ImprimeTexto(70, linha, u' ' + f.Nome.left(30));
        r->ImprimeTexto(122, linha, f.PerDes);
        arquivo << LinhaArquivoImpCot(t) + NImpCot(valor, 12) + (semPreco ? QStringLiteral("* ") : QStringLiteral("  ")) +
                       u' ' + f.Nome.left(30);
        soma += valor;
        Ejetar(linha, cabecalho);
      }
    }
    somas << soma;
  }
  linha += 4;
  r->ImprimeTexto(1, linha, QStringLiteral("Total Geral: "));
  r->ImprimeTexto(54, linha, NImpCot(menor, 10));
  r->ImprimeTexto(71, linha, QStringLiteral("  Diferença (R$): "));
  r->ImprimeTexto(87, linha, QStringLiteral(" Diferença (%): "));
  arquivo << QString() << QString() << QStringLiteral("Total Geral: ") << QString()
          << QString(53, u' ') + NImpCot(menor, 10) + QStringLiteral("Diferença (R$): Diferença (%):  ") << QStringLiteral(" ");
  for (int i = 0; i < std::min<int>(5, todos.size()); ++i) {
    const Decimal diferenca = somas[i] - menor;
    const Decimal percentual = menor > Decimal() ? diferenca * Decimal(100) / menor : Decimal();
    linha += 2;
    r->ImprimeTexto(1, linha, todos[i].Nome.left(30));
    r->ImprimeTexto(55, linha, NImpCot(somas[i], 10));
    r->ImprimeTexto(71, linha, NImpCot(diferenca, 10));
    if (menor > Decimal()) r->ImprimeTexto(87, linha, FImpCot(percentual, 7) + u'%');
    arquivo << todos[i].Nome.left(30).leftJustified(55) + NImpCot(somas[i], 10) + NImpCot(diferenca, 10) +
                   FImpCot(percentual, 7) + QStringLiteral(" % ")
            << QStringLiteral(" ");
  }
  QSaveFile saida(ResolverCaminho(arquivoTexto));
  const QByteArray bytes = Cp1252::CodificarSubstituindo(arquivo.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit())
    erro = QStringLiteral("Não foi possível gravar o arquivo ") + arquivoTexto + QStringLiteral(": ") + saida.errorString();
}

void ExecucaoImpCot::Executar() {
  erro.clear();
  int tamanho = 12;
  if (qual_ == ImpressaoCotacao::MenoresPrecos || qual_ == ImpressaoCotacao::TodaCotacao) tamanho = 7;
  if (qual_ == ImpressaoCotacao::TodaCotacaoFornecedores) tamanho = 8;
  IniciarRelatorioTexto(*r, tamanho, 0, d_.tCot);
  switch (qual_) {
    case ImpressaoCotacao::Insumos: Insumos(); break;
    case ImpressaoCotacao::TudoFornecedor: DoFornecedor(false); break;
    case ImpressaoCotacao::MenoresPrecos: MenoresPrecos(); break;
    case ImpressaoCotacao::MenorPrecoFornecedor: DoFornecedor(true); break;
    case ImpressaoCotacao::TodaCotacao: TodaCotacao(); break;
    case ImpressaoCotacao::TodaCotacaoFornecedores: TodaCotacaoFornecedores(); break;
  }
  r->finalizar(true);
}

bool GanhouAlgumImpCot(TabelaMemoria& t, const QString& nome) {
  if (nome.isEmpty()) return false;   // items without a winner are nobody's
  for (t.First(); !t.Eof(); t.Next())
    if (TextoImpCot(t, QStringLiteral("for")) == nome) return true;
  return false;
}
}  // namespace

QStringList QuebrarMemoCotacao(const QString& texto, const QFont& fonte, int largura) {
  const QFontMetrics m(fonte);
  QStringList linhas;
  for (const QString& paragrafo : QString(texto).remove(u'\r').split(u'\n')) {
    QString linha;
    for (const QString& palavra : paragrafo.split(u' ')) {
      const QString junto = linha.isEmpty() ? palavra : linha + u' ' + palavra;
      if (m.horizontalAdvance(junto) <= largura) {
        linha = junto;
        continue;
      }
      if (!linha.isEmpty()) linhas << linha;
      linha = palavra;
      // A word wider than the memo is broken where it stops fitting.
      while (m.horizontalAdvance(linha) > largura && linha.size() > 1) {
        int cabe = linha.size() - 1;
        while (cabe > 1 && m.horizontalAdvance(linha.left(cabe)) > largura) --cabe;
        linhas << linha.left(cabe);
        linha = linha.mid(cabe);
      }
    }
    linhas << linha;
  }
  return linhas;
}

bool ImprimirCotacao(ImpressaoCotacao qual, const DadosImpressaoCotacao& d, bool visualizar, QString* erro,
                     QString* arquivoTexto) {
  TabelaMemoria& t = *d.tCot;
  TabelaMemoria& f = *d.tFor;
  ExecucaoImpCot execucao(qual, d);
  const int item = t.IsEmpty() ? 0 : t.FieldByName(QStringLiteral("CodIteCot"))->AsInteger();
  const int slot = f.IsEmpty() ? 0 : f.FieldByName(QStringLiteral("Cod"))->AsInteger();
  if (!f.IsEmpty())
    execucao.atual = FornecedorImpCot{slot, TextoImpCot(f, QStringLiteral("For")), QString()};
  if (!t.IsEmpty()) {
    execucao.arquivoTexto =
        ArquivoTextoCotacao(NomeCentroCotacao(t.FieldByName(QStringLiteral("CodCenCus"))->AsInteger()), Relogio::Agora().date());
  } else {
    execucao.arquivoTexto = ArquivoTextoCotacao(QString(), Relogio::Agora().date());
  }
  // Puts the grid and the list back where the user left them.
  struct Voltar {
    TabelaMemoria &t, &f;
    int item, slot;
    ~Voltar() {
      if (!t.Locate(QStringLiteral("CodIteCot"), item)) t.First();
      if (!f.Locate(QStringLiteral("Cod"), slot)) f.First();
    }
  } voltar{t, f, item, slot};
  if (qual == ImpressaoCotacao::MenorPrecoFornecedor && !GanhouAlgumImpCot(t, execucao.atual ? execucao.atual->Nome : QString())) {
    ExibirMensagem(QStringLiteral("Aviso"), QStringLiteral("Fornecedor não ganhou nenhum item"), 4, 1);
    return true;
  }
  auto motor = std::make_unique<tRelSof1>();
  execucao.r = motor.get();
  motor->Arquivo = PastaSistema + QStringLiteral("\\MovCot.ini");
  motor->vTipFor = true;
  motor->Proc = [&execucao] { execucao.Executar(); };
  motor->Carregar();
  motor->Proc();
  if (!execucao.erro.isEmpty()) {
    if (erro) *erro = execucao.erro;
    return false;
  }
  if (arquivoTexto && qual == ImpressaoCotacao::TodaCotacaoFornecedores) *arquivoTexto = execucao.arquivoTexto;
  if (visualizar) motor->ShowModal();
  return true;
}
