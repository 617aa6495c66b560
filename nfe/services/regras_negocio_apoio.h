#pragma once
// What the business-rule files share: the check in progress (the document,
// the configuration, the reference moment and the collected messages), the
// tables of rules and the small readings the rules make.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <span>

#include "nfe/model/nfe_documento.h"

class TConfiguracoes;

namespace regras_negocio {

constexpr std::int64_t kMilissegundosDia = 86400000;
constexpr int kCodigoGLP = 210203001;

// A date-time as milliseconds of its wall-clock value since 30/12/1899, so
// that differences are those of the date-time value; null (the zero date)
// is 0.
std::int64_t Milissegundos(const QDateTime& dataHora);

struct Verificacao {
  const TNFe& nfe;
  const TConfiguracoes& conf;
  std::int64_t R = 0;  // the reference moment: now plus 300 seconds
  // Set by the item rules when a fuel is consumed in another state.
  bool ufConsumoDiferente = false;
  QString erros;

  void Adicionar(const char* mensagem);
  // The item's messages end with its number and "]".
  void AdicionarItem(const char* mensagem, const TDetCollectionItem& det);
  double Versao() const { return nfe.infNFe.Versao(); }
  bool Versao4() const { return Versao() >= 4; }
};

struct Regra {
  bool (*falha)(const Verificacao&);
  const char* mensagem;
};
void AplicarRegras(Verificacao& v, std::span<const Regra> regras);

struct RegraItem {
  bool (*falha)(const Verificacao&, const TDetCollectionItem&);
  const char* mensagem;
};
void AplicarRegrasItem(Verificacao& v, const TDetCollectionItem& det, std::span<const RegraItem> regras);

// Empty after trimming blanks at both ends.
bool Vazio(const QString& texto);
// The first two characters of the code's decimal text as a number (0 when
// they are none).
int DoisPrimeirosDigitos(int codigo);
// The state's IBGE code; 0 for "EX" and any other text.
int CodigoUF(const QString& uf);
// Two CNPJ or CPF are the same number when their digits are.
bool MesmoDocumento(const QString& a, const QString& b);

// The groups of rules, in the order they run.
void RegrasGerais(Verificacao& v);
void RegrasNFCe(Verificacao& v);
void RegrasNFe(Verificacao& v);
void RegrasCobranca(Verificacao& v);
void RegrasAutorizados(Verificacao& v);
void RegrasItens(Verificacao& v);
void RegrasTotaisPagamentos(Verificacao& v);

}  // namespace regras_negocio
