object Q28_02: TQ28_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D12 - Deductions - Non-employer Sponsored Superannuation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 195
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 30
    Text.Strings = (
      '<T1>Do any of the following situations apply to you:<.>')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 44
    Width = 450
    Height = 290
    Text.Strings = (
      '<X8>-<X24>You were fully self-employed for the whole year.'
      ''
      '<X8>-<X24>You were partly self-employed, and nobody was required to give'
      '<X24>you superannuation support for the year.'
      ''
      '<X8>-<X24>You were partly self-employed, and less than 10% of the sum of your'
      '<X24>total assessable income and reportable fringe benefits came from'
      '<X24>the people who gave you superannuation support.'
      ''
      '<X8>-<X24>You were employed, but nobody gave you superannuation support:'
      '<X24>for example you worked for a foreign employer not covered by the'
      '<X24>superannuation guarantee, or you were paid less than $450 in a'
      '<X24>month.')
  end
end
