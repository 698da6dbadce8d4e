object QPSI_10: TQPSI_10
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 514
  PixelsPerInch = 96
  TextHeight = 13
  object BodyLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 140
    Text.Strings = (
      '<T1>The personal services income rules apply to you<.>'
      ''
      'You did not make a valid payee declaration, you hold no personal services'
      'business determination and you did not pass any of the personal services'
      'business tests.'
      ''
      'On the next pages enter the details of your personal services income and of'
      'the deductions that relate to it.')
  end
end
