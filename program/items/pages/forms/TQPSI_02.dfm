object QPSI_02: TQPSI_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 478
  PixelsPerInch = 96
  TextHeight = 13
  object BodyLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 240
    Text.Strings = (
      '<T1>Personal services income conditions<.>'
      ''
      'The personal services income (PSI) rules do not apply to you when one of'
      'these conditions is met:'
      ''
      '  1. you made a valid payee declaration that was in force and received by the'
      'Commissioner'
      '     as at 13 April 2000;'
      '  2. you received 80% or more of your PSI from one source and you hold a'
      'personal services'
      '     business determination from the Commissioner;'
      '  3. you received less than 80% of your PSI from each source and you'
      'passed at least one of'
      '     three personal services business tests.'
      ''
      'Morvane will now ask you about each of these conditions.')
  end
end
