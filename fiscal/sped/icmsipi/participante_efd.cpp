#include "fiscal/sped/icmsipi/participante_efd.h"

#include <QList>

#include "business/sql_meu.h"
#include "fiscal/sped/escritor_sped.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "masterdata/parties/endereco_cliente.h"

namespace {
constexpr int kTamanhoNumeroEfd = 10;
// END, NUM and COMPL among the fields after REG.
constexpr int kCampoEnderecoEfd = 8;

void LerNumerosEfd(const QString& tabela, QHash<int, QString>& numeros) {
  if (numeros.isEmpty()) return;
  const QList<int> codigos = numeros.keys();
  if (!ExisteColuna(tabela, QStringLiteral("num"))) return;
  // The table name is one of the two registers, never outside input.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, trim(coalesce(num, '')) from %1 where cod = any($1::integer[])").arg(tabela),
      {VetorPg(codigos)});
  for (int l = 0; l < r.Linhas(); ++l) numeros.insert(InteiroEm(r, l, 0), TextoEm(r, l, 1));
}
}  // namespace

EnderecoParticipanteEfd EnderecoParticipanteDe(const QString& rua, const QString& numeroCadastro) {
  const QString linha = rua.trimmed();
  const QString cadastro = numeroCadastro.trimmed().left(kTamanhoNumeroEfd);
  const EnderecoDividido d = DividirEndereco(linha);
  const QString numero = d.num.trimmed();
  if (numero.size() > kTamanhoNumeroEfd) return {linha, cadastro, {}};
  return {d.log.trimmed(), numero.isEmpty() ? cadastro : numero, d.comLog.trimmed()};
}

void NumerosCadastroEfd::Pedir(const QString& clifor, int cod) {
  const QString parte = clifor.trimmed();
  if ((parte == QLatin1String("F") || parte == QLatin1String("C")) && cod > 0) numeros_[parte].insert(cod, QString());
}

void NumerosCadastroEfd::Ler() {
  LerNumerosEfd(QStringLiteral("forneced"), numeros_[QStringLiteral("F")]);
  LerNumerosEfd(QStringLiteral("cliente"), numeros_[QStringLiteral("C")]);
}

QString NumerosCadastroEfd::Numero(const QString& clifor, int cod) const {
  return numeros_.value(clifor.trimmed()).value(cod);
}

void Participantes0150Efd::Incluir(QStringList campos, const QString& rua, const QString& clifor, int cod) {
  numeros_.Pedir(clifor, cod);
  participantes_.push_back({std::move(campos), rua, clifor, cod});
}

void Participantes0150Efd::Escrever(EscritorSped& arquivo) {
  numeros_.Ler();
  for (Participante& p : participantes_) {
    const EnderecoParticipanteEfd a = EnderecoParticipanteDe(p.rua, numeros_.Numero(p.clifor, p.cod));
    p.campos[kCampoEnderecoEfd] = a.end;
    p.campos[kCampoEnderecoEfd + 1] = a.num;
    p.campos[kCampoEnderecoEfd + 2] = a.complemento;
    arquivo.Linha(QStringLiteral("0150"), p.campos);
  }
}
