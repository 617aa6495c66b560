#include "finance/payables/selecao_cheques.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "foundation/relogio.h"

namespace {

// Only a swap that leaves less than this missing is worth making.
const Decimal kMaiorFaltaTroca = Decimal(100000);
constexpr int kSegundosPergunta = 15;

class BuscaCheques {
public:
  BuscaCheques(QList<ChequeSelecionavel>& cheques, Decimal valor, const QDate& de, const QDate& ate)
      : cheques_(cheques), valor_(valor), de_(de), ate_(ate), ordem_(cheques.size()) {
    std::iota(ordem_.begin(), ordem_.end(), 0);
    std::stable_sort(ordem_.begin(), ordem_.end(),
                     [&](int a, int b) { return cheques_[a].datPre < cheques_[b].datPre; });
  }

  void PrimeiraPassada() {
    for (ChequeSelecionavel& c : cheques_) c.sel = false;
    Decimal soma;
    for (int i : ordem_) {
      ChequeSelecionavel& c = cheques_[i];
      if (c.datPre > ate_) break;
      if (c.datPre < de_) continue;
      if (soma + c.vlr <= valor_) {
        c.sel = true;
        soma += c.vlr;
      }
    }
  }

  // One try from position k (1 = the first cheque): false when no
  // candidate is left.
  bool Melhorar(int& k) {
    const std::optional<int> x = Candidato(k);
    if (!x) return false;
    const Decimal falta = Falta();
    std::optional<int> melhor;
    Decimal menorFalta;
    for (int i : ordem_) {
      const ChequeSelecionavel& y = cheques_[i];
      if (!y.sel || y.datPre < de_ || y.datPre > ate_) continue;
      const Decimal aumento = cheques_[*x].vlr - y.vlr;
      if (!(y.vlr < cheques_[*x].vlr) || !(aumento < falta)) continue;
      const Decimal resta = falta - aumento;
      if (resta < kMaiorFaltaTroca && (!melhor || resta < menorFalta)) {
        melhor = i;
        menorFalta = resta;
      }
    }
    if (melhor) {
      cheques_[*melhor].sel = false;
      cheques_[*x].sel = true;
      k = 1;
    } else {
      ++k;
    }
    return true;
  }

  Decimal Falta() const {
    Decimal soma;
    for (const ChequeSelecionavel& c : cheques_)
      if (c.sel) soma += c.vlr;
    return valor_ - soma;
  }

private:
  std::optional<int> Candidato(int k) const {
    for (int p = k - 1; p < ordem_.size(); ++p) {
      const ChequeSelecionavel& c = cheques_[ordem_[p]];
      if (c.datPre < de_) continue;
      if (c.datPre > ate_) return std::nullopt;
      if (!c.sel) return ordem_[p];
    }
    return std::nullopt;
  }

  QList<ChequeSelecionavel>& cheques_;
  Decimal valor_;
  QDate de_, ate_;
  QList<int> ordem_;
};

}  // namespace

void SelecionarChequesAutomatico(QList<ChequeSelecionavel>& cheques, Decimal valor, const QDate& de, const QDate& ate,
                                 const RetornosSelecao& retornos) {
  BuscaCheques busca(cheques, valor, de, ate);
  busca.PrimeiraPassada();
  QDateTime desde = Relogio::Agora();
  int k = 1;
  for (;;) {
    if (retornos.progresso) retornos.progresso(k);
    if (!busca.Melhorar(k)) return;
    if (desde.secsTo(Relogio::Agora()) >= kSegundosPergunta) {
      if (!retornos.continuar || !retornos.continuar(busca.Falta())) return;
      desde = Relogio::Agora();
    }
  }
}

QString SemZerosEsquerda(const QString& texto) {
  const QString t = texto.trimmed();
  qsizetype i = 0;
  while (i < t.size() - 1 && t[i] == u'0') ++i;
  return t.mid(i);
}

bool LerLinhaCmc7(const QString& linha, ChequeCmc7& cheque) {
  if (linha.size() != 34) return false;
  // Positions counted from 1, as the reader's line is described.
  const auto trecho = [&linha](int de, int ate) { return SemZerosEsquerda(linha.mid(de - 1, ate - de + 1)); };
  cheque.banco = trecho(2, 4);
  cheque.agencia = trecho(5, 8);
  cheque.numero = trecho(14, 19);
  cheque.conta = trecho(26, 31) + u'-' + linha.mid(31, 1);
  return true;
}

bool MesmoChequeCmc7(const ChequeCmc7& lido, const ChequeCmc7& cheque) {
  const auto igual = [](const QString& a, const QString& b) {
    return SemZerosEsquerda(a).compare(SemZerosEsquerda(b), Qt::CaseInsensitive) == 0;
  };
  return igual(lido.banco, cheque.banco) && igual(lido.agencia, cheque.agencia) && igual(lido.numero, cheque.numero) &&
         igual(lido.conta, cheque.conta);
}
