object QCGT_57: TQCGT_57
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Application of choices'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 330
    Text.Strings = (
      '<T1>Application of choices<.>'
      ''
      'The next page sums up the capital gains and capital losses of every'
      'asset you entered, and works out your net capital gain.'
      ''
      'For each asset with a choice of method (indexation, discount or'
      'other) you choose the method there. Where you have capital losses,'
      'the program applies them for you, but it may not find the choices'
      'that give the lowest net capital gain: check the choices before you'
      'go on.')
  end
end
