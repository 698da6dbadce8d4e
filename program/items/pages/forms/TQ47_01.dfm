object Q47_01: TQ47_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A2 - Other Items - Part-Year Tax-Free Threshold'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 75
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 110
    Text.Strings = (
      '<T1>In 2000-2001 did you:<.>'
      '<X8>-<X24><T1>stop full-time education for the first time,<.>'
      '<X8>-<X24><T1>become an Australian resident, or<.>'
      '<X8>-<X24><T1>stop being an Australian resident?<.>')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 124
    Width = 450
    Height = 80
    Text.Strings = (
      'When one of these happened during the year you may be entitled to'
      'only part of the $6,000 tax-free threshold. Morvane works out the'
      'part that applies to you.')
  end
end
