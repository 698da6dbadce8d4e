object NotesForm: TNotesForm
  Left = 0
  Top = 0
  ActiveControl = Notes
  BorderIcons = [biSystemMenu]
  Caption = 'Your Tax Return Notes'
  Width = 600
  Height = 350
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  FormStyle = fsStayOnTop
  Position = poMainFormCenter
  OnClose = FormClose
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 592
    Height = 41
    Align = alTop
    TabOrder = 1
    object Label1: TLabel
      Left = 8
      Top = 4
      Width = 490
      Height = 33
      AutoSize = False
      Caption = 'Use the following notepad to jot down anything you want to remember while completing your tax return.  This will NOT be sent to the Corvath.'
      WordWrap = True
    end
    object BtnCancel: TBitBtn
      Left = 510
      Top = 6
      Width = 70
      Height = 28
      Hint = 'Leave the notepad'
      Kind = bkCancel
      Caption = '&Close'
      TabOrder = 0
      OnClick = BtnCancelClick
    end
  end
  object Notes: TMemo
    Left = 0
    Top = 41
    Width = 592
    Height = 282
    Align = alClient
    ScrollBars = ssVertical
    TabOrder = 0
  end
end
