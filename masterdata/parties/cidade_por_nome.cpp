#include "masterdata/parties/cidade_por_nome.h"

#include <QLineEdit>
#include <memory>
#include <vector>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/dbedit.h"

namespace {
// The codes of the cities of that name, in code order (two at most: more
// than one already means the person must choose).
std::vector<int> CidadesDoNome(const QString& nome) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from cidade where upper(trim(cid)) = upper(trim($1)) "
                                                   "and (ativo is null or ativo = 1) order by cod limit 2"),
                                    {nome});
  std::vector<int> codigos;
  for (int i = 0; i < r.Linhas(); ++i) codigos.push_back(InteiroEm(r, i, 0));
  return codigos;
}

void ProcurarCidadeDigitada(QLineEdit& nome, TDBEdit& codigo, TDataSet& dados, const QString& mostrado) {
  const QString digitado = nome.text().trimmed();
  if (digitado.isEmpty() || digitado.compare(mostrado, Qt::CaseInsensitive) == 0) return;
  if (!dados.Active() || codigo.ReadOnly()) return;
  const std::vector<int> cidades = CidadesDoNome(digitado);
  if (cidades.size() != 1) {
    codigo.setFocus();
    AbrirAuxiliarCampo(&codigo);
    return;
  }
  if (dados.State() == TDataSetState::dsBrowse) dados.Edit();
  if (TField* campo = codigo.Field()) campo->SetAsInteger(cidades.front());
}
}  // namespace

void LigarCidadePorNome(QLineEdit& nome, TDBEdit& codigo, TDataSet& dados) {
  nome.setReadOnly(false);
  // The name shown for the code: typing over it is what asks for a city.
  auto mostrado = std::make_shared<QString>(nome.text());
  QObject::connect(&nome, &QLineEdit::textChanged, &nome, [&nome, mostrado](const QString& t) {
    if (!nome.isModified()) *mostrado = t.trimmed();
  });
  QObject::connect(&nome, &QLineEdit::editingFinished, &nome, [&nome, &codigo, &dados, mostrado] {
    if (!nome.isModified()) return;
    nome.setModified(false);
    ProcurarCidadeDigitada(nome, codigo, dados, *mostrado);
  });
}
