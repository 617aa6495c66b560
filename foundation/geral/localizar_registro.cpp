#include "foundation/geral/localizar_registro.h"

#include <algorithm>

#include "foundation/db/campo_tipo.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"

namespace {
bool CampoNumeroInteiro(TFieldType t) {
  return t == TFieldType::ftInteger || t == TFieldType::ftSmallint || t == TFieldType::ftAutoInc;
}

// The key a value compares by: texts upper-cased and without accents,
// integer codes as 13 digits.
QString Chave(const TField& f, const QVariant& v) {
  if (CampoDeTexto(f.DataType())) return RemoverAcentos(v.toString()).toUpper();
  if (CampoNumeroInteiro(f.DataType()))
    return CompletarEsquerda(v.typeId() == QMetaType::QString ? ConverterInteiro(v.toString()) : v.toInt(),
                             QStringLiteral("0000000000000"));
  return v.toString();
}

// The rows are read where they stand, without moving the data set: only
// the row found becomes current.
QString ChaveNaLinha(const TDataSet& ds, int recNo, const TField& f) { return Chave(f, ds.ValorNaLinha(recNo, &f)); }

int Exato(const TDataSet& ds, const std::vector<TField*>& campos, const QStringList& chaves) {
  for (int rec = 1; ds.TemLinha(rec); ++rec) {
    bool iguais = true;
    for (size_t i = 0; i < campos.size() && iguais; ++i) iguais = ChaveNaLinha(ds, rec, *campos[i]) == chaves[int(i)];
    if (iguais) return rec;
  }
  return 0;
}

// From the current row: forward while the row sorts before the value, back
// while it sorts after; a row that begins with the value is found.
int Prefixo(const TDataSet& ds, const TField& campo, const QString& chave) {
  int rec = std::max(ds.RecNo(), 1);
  if (!ds.TemLinha(rec)) return 0;
  auto prefixo = [&] { return ChaveNaLinha(ds, rec, campo).left(chave.size()); };
  while (prefixo() < chave && ds.TemLinha(rec + 1)) ++rec;
  while (rec > 1 && prefixo() > chave) --rec;
  return prefixo() == chave ? rec : 0;
}
}  // namespace

bool LocalizarRegistro(TDataSet* ds, const QStringList& campos, int quantidade, bool exato,
                       const QStringList& valores) {
  if (!ds || !ds->Active()) return false;
  const int n = exato ? std::min({quantidade, int(campos.size()), int(valores.size())}) : 1;
  if (n < 1 || campos.isEmpty() || valores.isEmpty()) return false;
  std::vector<TField*> fs;
  QStringList chaves;
  for (int i = 0; i < n; ++i) {
    fs.push_back(ds->FieldByName(campos[i].trimmed()));
    chaves << Chave(*fs.back(), valores[i]);
  }
  ds->CheckBrowseMode();
  const int achado = exato ? Exato(*ds, fs, chaves) : Prefixo(*ds, *fs.front(), chaves.front());
  if (achado > 0) ds->SetRecNo(achado);
  return achado > 0;
}
