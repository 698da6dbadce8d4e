object Q01_04: TQ01_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Commonwealth Government Allowances and Payments'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 150
    Text.Strings = (
      '<S12;T1>Beneficiary tax offset<.>'
      ''
      'You may be entitled to a beneficiary tax offset on the allowances and'
      'payments you have entered.'
      ''
      'The tax offset will be worked out automatically and shown on your'
      'notice of assessment: you do not need to claim it.')
  end
end
