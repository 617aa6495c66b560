// Grid and data-set reports by block description: levels 0 (detail) to 5,
// each with its fields, control fields and footers.
#include "business/relatorio_assistente.h"

#include <QCoreApplication>
#include <QDate>
#include <QTableWidget>
#include <array>
#include <memory>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/impressao/posicao.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/formatos.h"
#include "reports/engine/saidas.h"

namespace {

constexpr int kNiveisRelTexto = 6;
constexpr int kFinaisPorNivel = 21;

struct EntradaCampoRelTexto {
  QString nome;
  int coluna = 0, linha = 0;
  QString formato;
};

struct tResultado {
  Decimal soma;
  QString Campo;
};

struct tFuncao {
  QString Funcao;
  int Coluna = 0, Linha = 0;
  QString formato, Campo;
  tResultado Resultado;
};

// Where the rows come from: a data set, or the rows of a string grid.
class LinhasRelTexto {
public:
  LinhasRelTexto(QTableWidget* grade, TDataSet* dados) : grade_(grade), dados_(dados) {
    if (dados_) dados_->First();
  }
  bool Fim() const { return dados_ ? dados_->Eof() : (!grade_ || linha_ >= grade_->rowCount()); }
  void Proxima() {
    if (dados_) dados_->Next();
    else ++linha_;
  }
  // Whether the row has the field, its text and its type name.
  bool Tem(const QString& campo) const { return dados_ ? dados_->FindField(campo) != nullptr : Coluna(campo) >= 0; }
  QString Valor(const QString& campo) const {
    if (dados_) {
      const TField* f = dados_->FindField(campo);
      return f ? f->AsString() : QString();
    }
    const int c = Coluna(campo);
    const QTableWidgetItem* item = c >= 0 ? grade_->item(linha_, c) : nullptr;
    return item ? item->text() : QString();
  }
  QString Tipo(const QString& campo) const {
    if (dados_) {
      const TField* f = dados_->FindField(campo);
      return f ? NomeDoTipo(f->DataType()) : QString();
    }
    const int c = Coluna(campo);
    return c >= 0 ? Titulo(c).section(u'|', 2, 2) : QString();
  }

private:
  QString Titulo(int c) const {
    const QTableWidgetItem* h = grade_->horizontalHeaderItem(c);
    return h ? h->text() : QString();
  }
  int Coluna(const QString& campo) const {
    if (!grade_) return -1;
    for (int c = 0; c < grade_->columnCount(); ++c)
      if (Titulo(c).section(u'|', 1, 1).compare(campo, Qt::CaseInsensitive) == 0) return c;
    return -1;
  }
  static QString NomeDoTipo(TFieldType t) {
    switch (t) {
      case TFieldType::ftString: return QStringLiteral("string");
      case TFieldType::ftMemo: return QStringLiteral("memo");
      case TFieldType::ftSmallint: return QStringLiteral("smallint");
      case TFieldType::ftInteger: return QStringLiteral("integer");
      case TFieldType::ftAutoInc: return QStringLiteral("autoinc");
      case TFieldType::ftLargeint: return QStringLiteral("largeint");
      case TFieldType::ftNumeric: return QStringLiteral("numeric");
      case TFieldType::ftFloat: return QStringLiteral("float");
      case TFieldType::ftBoolean: return QStringLiteral("boolean");
      case TFieldType::ftDate: return QStringLiteral("date");
      case TFieldType::ftDateTime: return QStringLiteral("datetime");
      default: return {};
    }
  }
  QTableWidget* grade_;
  TDataSet* dados_;
  int linha_ = 0;
};

// A value written by the type of its field.
QString FormatarPorTipoRelTexto(const QString& valor, QString tipo, const QString& formato) {
  tipo = tipo.toLower().remove(u'*').remove(QStringLiteral("field"));
  if (tipo.startsWith(u't')) tipo.remove(0, 1);
  if (tipo == QLatin1String("numeric")) {
    bool ok = false;
    const QString t = FormatarNumeroFormato(formato, ConverterReal(valor), ok);
    return ok ? t : valor;
  }
  if (tipo == QLatin1String("smallint") || tipo == QLatin1String("integer") || tipo == QLatin1String("autoinc"))
    return CompletarEsquerda(ConverterInteiro(valor), formato);
  if (tipo == QLatin1String("date")) {
    if (valor.isEmpty()) return valor;
    const QDate d = QDate::fromString(valor.left(10), QStringLiteral("dd/MM/yyyy"));
    return FormatarDataHora(formato, QDateTime(d, QTime()));
  }
  if (tipo.contains(QLatin1String("char"))) {
    const int n = formato.trimmed().toInt();
    return n > 0 ? valor.left(n) : valor;
  }
  return valor;
}

class RelatorioTexto {
public:
  RelatorioTexto(LinhasRelTexto& linhas, QIODevice& F, const QString& nome, int colunas, int linhasPagina)
      : linhas_(linhas), F_(F), nome_(nome), W_(colunas), L_(linhasPagina) {}

  void Ler(const TIni& ini) {
    for (int n = 0; n < kNiveisRelTexto; ++n) {
      const QString s = nome_ + QStringLiteral(".Campos%1").arg(n);
      for (const QString& chave : ini.ReadSection(s)) {
        const QString v = ini.ReadString(s, chave);
        campos_[n].push_back({chave, v.section(u'|', 0, 0).toInt(), v.section(u'|', 1, 1).toInt(), v.section(u'|', 2, 2)});
      }
      controles_[n] = ini.ReadSection(nome_ + QStringLiteral(".Controles%1").arg(n));
      const QString f = nome_ + QStringLiteral(".Final%1").arg(n);
      for (const QString& chave : ini.ReadSection(f).mid(0, kFinaisPorNivel)) {
        const QStringList p = ini.ReadString(f, chave).split(u'|');
        if (p.value(0).isEmpty()) continue;
        finais_[n].push_back({p.value(0).toUpper(), p.value(1).toInt(), p.value(2).toInt(), p.value(3).left(20),
                              p.value(4).left(20).toUpper(), {}});
      }
    }
    linhasAposSlave_ = ini.ReadInteger(nome_ + QStringLiteral(".configuracao"), QStringLiteral("LinhasAposSlave"), 0);
  }

  void Imprimir() {
    Cabecalho(true);
    while (!linhas_.Fim()) {
      for (int n = kNiveisRelTexto - 1; n >= 0; --n) Nivel(n);
      Acumular();
      linhas_.Proxima();
      if (linhas_.Fim()) break;
      if (LinhaImpressao > L_) {
        SaltarPagina(F_);
        Cabecalho(true);
        inicioBloco_ = LinhaImpressao;
      }
    }
    for (int n = 1; n < kNiveisRelTexto; ++n) Finais(n);
  }

private:
  void Texto(int col, int lin, const QString& t) { EscreverNaPosicao(col, lin, t, F_); }

  void Cabecalho(bool) {
    const QDateTime agora = Relogio::Agora();
    Texto(1, LinhaImpressao, QCoreApplication::applicationName());
    Texto(W_ - 21, LinhaImpressao,
          QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy ")) + agora.toString(QStringLiteral("HH:mm")));
    Texto(1, LinhaImpressao + 1, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial);
    Texto(1, LinhaImpressao + 1, nome_);
    Texto(W_ - 6, LinhaImpressao, QStringLiteral("Pág: ") + QString::number(PaginaImpressao).rightJustified(2, u'0'));
    Texto(1, LinhaImpressao + 1, QString(std::max(W_, 0), u'='));
  }

  QString Chave(int n) const {
    QString chave = QStringLiteral("-");
    for (const QString& c : controles_[n]) chave += QLatin1Char('-') + linhas_.Valor(c);
    return chave;
  }

  // A level with neither fields nor control fields is not in use: it
  // neither prints nor breaks the levels below it.
  void Nivel(int n) {
    if (campos_[n].empty() && controles_[n].isEmpty()) return;
    const QString chave = Chave(n);
    if (!controles_[n].isEmpty() && chave == ultimas_[n]) return;
    if (n > 0 && !ultimas_[n].isEmpty()) {
      for (int k = 1; k <= n; ++k) Finais(k);
      ultimas_[n] = chave;
      for (int k = 0; k < n; ++k) ultimas_[k].clear();
    }
    inicioBloco_ = LinhaImpressao;
    ultimas_[n] = chave;
    for (const EntradaCampoRelTexto& e : campos_[n]) {
      const QString texto = linhas_.Tem(e.nome)
                                ? FormatarPorTipoRelTexto(linhas_.Valor(e.nome), linhas_.Tipo(e.nome), e.formato)
                                : e.nome;
      Texto(e.coluna, inicioBloco_ + e.linha, texto);
    }
  }

  void Acumular() {
    for (auto& nivel : finais_)
      for (tFuncao& f : nivel) {
        if (f.Funcao == QLatin1String("@SOMA"))
          f.Resultado.soma = f.Resultado.soma + Decimal::DeDouble(ConverterReal(linhas_.Valor(f.Campo)));
        else if (f.Funcao == QLatin1String("@CAMPO"))
          f.Resultado.Campo = linhas_.Valor(f.Campo);
      }
  }

  void Finais(int n) {
    const int inicio = LinhaImpressao;
    for (tFuncao& f : finais_[n]) {
      QString texto = f.Funcao;
      if (f.Funcao == QLatin1String("@SOMA")) {
        bool ok = false;
        texto = FormatarNumeroFormato(f.formato, f.Resultado.soma.ParaDouble(), ok);
        if (!ok) texto = f.Resultado.soma.TextoSimples();
      } else if (f.Funcao == QLatin1String("@CAMPO")) {
        texto = f.Resultado.Campo;
      }
      Texto(f.Coluna, inicio + f.Linha, texto);
      f.Resultado.soma = Decimal();
    }
    for (int i = 0; i < linhasAposSlave_; ++i) Texto(1, LinhaImpressao + 1, QString());
  }

  LinhasRelTexto& linhas_;
  QIODevice& F_;
  QString nome_;
  int W_, L_;
  std::array<std::vector<EntradaCampoRelTexto>, kNiveisRelTexto> campos_;
  std::array<QStringList, kNiveisRelTexto> controles_;
  std::array<std::vector<tFuncao>, kNiveisRelTexto> finais_;
  std::array<QString, kNiveisRelTexto> ultimas_;
  int linhasAposSlave_ = 0;
  int inicioBloco_ = 1;
};

}  // namespace

void ImprimirRelatorioAssistente(QTableWidget* grade, TDataSet* dados, const QString& arquivoIni,
                                 const QString& nome) {
  TAssRel assistente;
  assistente.ConfiguraRelatorio(PastaSistema, arquivoIni, nome);
  std::unique_ptr<SaidaTexto> F;
  int colunas = 0, linhasPagina = 0;
  if (!assistente.LerConfiguracaoRelatorio(PastaSistema, arquivoIni, nome, F, {&colunas, &linhasPagina}, 2)) return;
  LinhasRelTexto linhas(grade, dados);
  RelatorioTexto relatorio(linhas, F->Dispositivo(), nome, colunas, linhasPagina);
  relatorio.Ler(TIni(QStringLiteral("\\ini\\") + arquivoIni));
  relatorio.Imprimir();
  F->Fechar();
}
