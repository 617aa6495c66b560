#include "testsupport/modelo_teste.h"

#include <QLabel>

#include "foundation/db/conexao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "shell/dicionario_inicio.h"
#include "testsupport/cluster_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modelo_sem_producao.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

// Every module that has a part of its own, so every shipped part is merged.
void LigarTodosOsModulos(tRegCliCad& m) {
  m.Financeiro = m.Vendas = m.Producao = m.NotaFiscal = true;
  m.Hotel = m.Academia = m.Mecanica = true;
  m.Imobiliaria = m.Loteamento = m.Empreendimento = true;
}

// The dictionary merged and the schema checked, as at start-up.
void MontarEsquema() {
  const auto nada = [](const QString&) {};
  IncorporarPartesDicionario(nada, nada);
  QLabel tabela, campo;
  ConferirTabelas(QString(), false, &tabela, &campo, QString());
}

}  // namespace

QStringList CriarModeloEsquema(ClusterTeste& cluster, const QString& nome, bool comProducao) {
  cluster.Criar(nome);
  PastaTeste pasta;
  ModulosTeste modulos;
  LigarTodosOsModulos(modulos.Atual());
  modulos->Producao = comProducao;
  DialogosRoteiro dialogos;
  TConexao conexao;
  conexao.Parametros = cluster.Parametros(nome);
  conexao.Open();
  TConexao* anterior = Conexao;
  Conexao = &conexao;
  MontarEsquema();
  Conexao = anterior;

  QStringList problemas;
  for (const DialogosRoteiro::Pedido& p : dialogos.Pedidos()) problemas << p.titulo + QStringLiteral(": ") + p.texto;
  const TIni falhas(QStringLiteral("\\ini\\ConferirTabelas.ini"));
  for (const QString& tabela : falhas.ReadSections())
    problemas << QStringLiteral("tabela com falha na conferência: ") + tabela;
  return problemas;
}

QStringList CriarModelosTeste(ClusterTeste& cluster) {
  cluster.Criar(QString::fromLatin1(NomeModeloVazio));
  QStringList problemas = CriarModeloEsquema(cluster, QString::fromLatin1(NomeModeloEsquema));
  for (const QString& p : CriarModeloEsquema(cluster, QString::fromLatin1(NomeModeloSemProducao), false))
    problemas << QString::fromLatin1(NomeModeloSemProducao) + QStringLiteral(": ") + p;
  return problemas;
}
