object Q02_05: TQ02_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Pensioner Tax Offset'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<S12;T1>Pensioner tax offset<.>'
      ''
      'The pensioner tax offset will be worked out automatically from what you'
      'have entered and shown on your notice of assessment.')
  end
end
