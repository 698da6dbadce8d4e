object Q03_01: TQ03_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Salary and Wages'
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
    Height = 150
    Text.Strings = (
      '<S12;T1>What you need<.>'
      ''
      'You need your payment summaries from each payer: they show the gross'
      'salary or wages paid to you, any lump sums and the tax withheld.'
      ''
      'Keep your payment summaries for five years from the date you lodge'
      'your tax return.')
  end
  object Image1: TImage
    Tag = 1007
    Left = 60
    Top = 313
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
  object TextLbl2: TTextLbl
    Left = 105
    Top = 323
    Width = 353
    Height = 20
    Cursor = crHandPoint
    Text.Strings = (
      'For <T1>important information<.>, click on <T1>Stop Sign<.>')
    OnClick = Image1Click
  end
end
